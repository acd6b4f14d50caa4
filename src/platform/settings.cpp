#include "platform/settings.h"

#include "platform/product.h"

#include <QSettings>

Settings::Settings()
    : m_store(std::make_unique<QSettings>(product::title(), product::title()))
{
}

Settings::Settings(const QString& path)
    : m_store(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

QString Settings::text(const QString& section, const QString& key, const QString& fallback) const
{
    return m_store->value(section + u'/' + key, fallback).toString();
}

bool Settings::flag(const QString& section, const QString& key, bool fallback) const
{
    const QString value = text(section, key).toLower();
    if (value == u"true" || value == u"vrai" || value == u"1" || value == u"-1")
        return true;
    if (value == u"false" || value == u"faux" || value == u"0")
        return false;
    return fallback;
}

int Settings::number(const QString& section, const QString& key, int fallback, int least, int most) const
{
    bool valid = false;
    const int value = text(section, key).toInt(&valid);
    return valid && value >= least && value <= most ? value : fallback;
}

void Settings::setText(const QString& section, const QString& key, const QString& value)
{
    m_store->setValue(section + u'/' + key, value);
}

void Settings::setFlag(const QString& section, const QString& key, bool value)
{
    setText(section, key, value ? "True" : "False");
}

void Settings::setNumber(const QString& section, const QString& key, int value)
{
    setText(section, key, QString::number(value));
}
