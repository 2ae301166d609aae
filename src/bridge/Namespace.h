#pragma once

namespace Korvan::KorvanEcsEngineIntegration {}

/// The bridge's short name. Its inner namespaces are inline, so `Bridge::TransformComp` and `Bridge::DestroySystem` do.
namespace Bridge = Korvan::KorvanEcsEngineIntegration;
