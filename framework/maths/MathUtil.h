#pragma once

// All of Tavo::Maths::MathUtil. Angles are degrees unless a name says radians.

#include "framework/maths/util/Angles.h"
#include "framework/maths/util/Constants.h"
#include "framework/maths/util/Curves.h"
#include "framework/maths/util/Interpolation.h"
#include "framework/maths/util/Lines.h"
#include "framework/maths/util/PointSets.h"
#include "framework/maths/util/Polygons.h"
#include "framework/maths/util/Ranges.h"
#include "framework/maths/util/Reals.h"
#include "framework/maths/util/Rotations.h"
#include "framework/maths/util/Vectors.h"
#include "framework/maths/util/WholeNumbers.h"
