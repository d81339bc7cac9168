#pragma once

#include <QStringList>
#include <QStringView>

#include "base/OpenFilters.h"

// Converts a filter list of "description|patterns|description|patterns" pairs (patterns
// separated by ";") into the name filters of Qt's file dialog, keeping the descriptions and
// their order. Patterns match regardless of case, and "*.*" matches every file.
QStringList ToNameFilters(QStringView filter);

// The open dialog's filters for each direction (job/base/OpenFilters.h: a folder's files are
// taken by the same list).
using job::kVideoOpenFilter;
using job::kXvidOpenFilter;
