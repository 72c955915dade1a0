#pragma once

class FloatingObjectHost;
struct Point;
struct Size;

// Where a new object of a size goes on the note, as FloatingObjectHost's insertion origins
// answer: a default spot in the visible part of the text area, a spot there that overlaps no
// other object, and `preferred` while it lies there and overlaps nothing. Out of the class, so
// the code that inserts need not include it (the definitions are in FloatingHostReach.cpp).
Point fallbackFloatingInsertionOrigin(const FloatingObjectHost &host, Size size);
Point freeFloatingInsertionOrigin(const FloatingObjectHost &host, Size size, Point fallback);
Point freeFloatingInsertionOriginNear(const FloatingObjectHost &host, Point preferred, Size size);
