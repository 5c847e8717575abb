#pragma once
// Plain reasons for the result codes a refusal box names under its message: one table for every window.

#include "app/records.h"

#include <QString>

// The reason for a result code, translated in the "RefusalReason" context; empty for an unknown code.
QString RefusalReason(int code);

// Why page `page` (from 0) of a chart cannot be written: its size and the largest the program writes, in mm.
QString PageBeyondLargestPaperReason(const ChartDefinitionData::Sheet &sheet, int page);
