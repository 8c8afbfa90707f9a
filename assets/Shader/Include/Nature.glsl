// Variety and wind that go by the place in the world, so that copies of one model neither look nor move alike.

// From 0 to 1, and unrelated from one place to the next.
float Chance(vec2 place) { return fract(sin(dot(place, vec2(12.9898, 78.233))) * 437.585); }

// From -1 to 1, in patches a few units across.
float Patches(vec2 place) {
    return 0.5 * (sin(place.x * 0.9 + sin(place.y * 0.7) * 1.7) + sin(place.y * 1.1 + sin(place.x * 0.5) * 2.1));
}

// From -1 to 1, in waves that cross the farm.
float Wind(vec2 place) { return sin(Time * 1.9 - place.x * 0.55 - place.y * 0.35 + sin(place.y * 0.8)); }

vec2 Turned(vec2 offset, float angle) { return mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * offset; }
