#pragma once

// The screen side a stack member is peeked out to.
enum class PeekSide { Left, Right };
