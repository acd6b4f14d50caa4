#include "support/form_texts.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QTranslator>

namespace {

/// Translates nothing, and keeps every text that it is asked for.
class Listener : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* /*context*/, const char* text, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        const QMutexLocker lock(&m_mutex);
        m_heard += QString::fromUtf8(text);
        return {};
    }

    bool heard(const QString& text) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_heard.contains(text);
    }

private:
    mutable QMutex m_mutex;
    mutable QSet<QString> m_heard;
};

Listener* listener = nullptr; // set once, as the tests start

} // namespace

void hearFormTexts()
{
    listener = new Listener(QCoreApplication::instance());
    QCoreApplication::installTranslator(listener);
}

bool isFormText(const QString& text)
{
    return listener && listener->heard(text);
}
