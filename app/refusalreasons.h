#pragma once
// The plain reason behind a refused save, page, export, upload or import, by result code: the line a message box
// shows under its message when the system gave no reason of its own.

#include <QString>

// The translated reason for a result code; empty for a code without one.
QString RefusalReason(int code);
