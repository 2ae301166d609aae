#pragma once

// Everything that the author of a system needs. A header that only declares components can do with
// ecs/storage/ComponentMarkers.h and ecs/world/Entity.h, which are much lighter.

#include "ecs/storage/ComponentMarkers.h"
#include "ecs/world/DTime.h"
#include "ecs/world/Entity.h"
#include "ecs/world/FieldVisitor.h"
#include "ecs/world/Filter.h"
#include "ecs/world/System.h"
#include "ecs/world/SystemManager.h"
#include "ecs/world/World.h"
