#pragma once
// Plain reasons for the result codes a refusal box names under its message: one table for every window.

#include <QString>

// The reason for a result code, translated in the "RefusalReason" context; empty for an unknown code.
QString RefusalReason(int code);
