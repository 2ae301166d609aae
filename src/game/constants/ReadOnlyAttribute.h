#pragma once

/// Marks an authored field that a tool may show but must not let anyone edit.
struct ReadOnlyAttribute {};
