#pragma once

#include "core/geld/Taalstaat.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace brenvala::test {

// Sets the current language for one test and puts Afrikaans back afterwards.
class TaalVas
{
public:
    explicit TaalVas(Taal taal) { Taalstaat::instance().setHuidige(taal); }
    ~TaalVas() { Taalstaat::instance().setHuidige(Taal::AF); }
    TaalVas(const TaalVas &) = delete;
    TaalVas &operator=(const TaalVas &) = delete;
};

// The bytes of an expected file next to the tests, as UTF-8 text.
inline QString verwagteTeks(const QString &naam)
{
    QFile leer(QStringLiteral(TIP_VERWAG "/") + naam);
    if (!leer.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing expected file " << naam.toStdString();
        return {};
    }
    return QString::fromUtf8(leer.readAll());
}

} // namespace brenvala::test
