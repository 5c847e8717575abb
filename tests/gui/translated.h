#pragma once
// A text as the running program shows it: the source text through the translator of the language it runs in. The
// screen entries and the workflow runs find menu entries, boxes and choices by it, so that they walk every language
// alike.

#include <QCoreApplication>
#include <QString>

inline QString Tr(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}
