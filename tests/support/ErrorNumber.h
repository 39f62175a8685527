#pragma once
// The number of the database error an action throws, for tests that check
// which of the layer's errors a refusal gives.

#include <functional>

// The db::Error's number, or 0 when the action throws none.
int errorNumberOf(const std::function<void()>& action);
