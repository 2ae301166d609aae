/*
 * Registers the components of the level building blocks, for grids, paths, splines and periodic
 * movement, with the table of types it is given.
 */
#include "game/templates/TemplateComponents.h"

#include "game/templates/grid/GridSerialized.h"
#include "game/templates/path/Path.h"
#include "game/templates/path/PathTest.h"
#include "game/templates/periodic/PeriodicMovementTestController.h"
#include "game/templates/periodic/PeriodicSerialized.h"
#include "game/templates/spline/BezierSpline.h"
#include "game/templates/spline/SplineWalkerTest.h"
#include "host/content/ComponentTypes.h"

namespace KorvanGame::Templates {

using namespace PeriodicMovement;

void RegisterTemplateComponents(Host::ComponentTypes& types) {
    // GridPositionSerialized lies in the global namespace, hence no Grid:: before it.
    types.Add<Grid::GridSerialized, GridPositionSerialized>();
    // The first Path is the namespace, the second the class.
    types.Add<Path::Path, Path::PathTest>();
    types.Add<Spline::BezierSpline, Spline::SplineWalkerTest>();
    types.Add<PeriodicTranslateSerialized, PeriodicRotationSerialized, PeriodicMovementTestController>();
}

} // namespace KorvanGame::Templates
