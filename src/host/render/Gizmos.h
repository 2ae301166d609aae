#pragma once

#include "host/render/Mesh.h"

#include <memory>

namespace Host {

struct DrawList;

/// Shapes for developers, drawn from `Component::OnDrawGizmos`; elsewhere the drawing calls do nothing.
/// Each component starts with white and the identity matrix.
namespace Gizmos {

void SetColor(Color color);
/// Applies to all that is drawn after it.
void SetMatrix(const Mat4& matrix);

void DrawLine(Vec3 from, Vec3 to);
void DrawWireCube(Vec3 center, Vec3 size);
void DrawWireSphere(Vec3 center, float radius);
void DrawSphere(Vec3 center, float radius);
void DrawMesh(const std::shared_ptr<const Mesh>& mesh);

/// For the engine: has every component on an active object draw its gizmos into `list`.
void Gather(DrawList& list);

} // namespace Gizmos
} // namespace Host
