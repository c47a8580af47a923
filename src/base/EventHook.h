#pragma once
#include <functional>

class QEvent;
class QObject;

// Runs `action` on every event sent to `target`, for as long as `target` lives; the
// event goes no further when `action` returns true.
void hookEvents(QObject* target, std::function<bool(QEvent*)> action);
