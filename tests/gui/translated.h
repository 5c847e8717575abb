#pragma once
// A text as the running program shows it: the source text through the translator of the language it runs in. The
// screen entries and the workflow runs find menu entries, boxes and choices by it, so that they walk every language
// alike.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

inline QString Tr(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The program's own translation into one language (its file code, "deu"), from the .qm the build writes beside the
// test programs, installed while this lives: a text checked under it is the one a user of that language reads.
class TranslationScope
{
public:
    explicit TranslationScope(const QString &fileCode)
    {
        m_installed = m_translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Varemo_") +
                                        fileCode + QStringLiteral(".qm")) &&
                      QCoreApplication::installTranslator(&m_translator);
    }
    ~TranslationScope() { QCoreApplication::removeTranslator(&m_translator); }
    TranslationScope(const TranslationScope &) = delete;
    TranslationScope &operator=(const TranslationScope &) = delete;
    bool Installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
