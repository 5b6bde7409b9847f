#pragma once

#include "core/geld/Taal.h"

#include <QObject>
#include <QString>

namespace brenvala {

// The one process-wide current language. `huidige` is a property with a change
// signal so that every view that reads it redraws on a switch.
class Taalstaat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(brenvala::geld::Taal huidige READ huidige WRITE setHuidige NOTIFY huidigeChanged)

public:
    static Taalstaat &instance();

    Taal huidige() const { return m_huidige; }
    void setHuidige(Taal taal);

signals:
    void huidigeChanged(brenvala::geld::Taal huidige);

private:
    Taalstaat() = default;
    Taal m_huidige = Taal::AF;
};

// The English text when the current language is English, else the Afrikaans one.
// Inside a QObject class call it as brenvala::tr: unqualified, QObject::tr wins.
QString tr(const QString &af, const QString &en);
// The same choice for a language given by the caller: texts built for a language that
// is an input of their own (messages, receipts, memoised settlements).
QString tr(Taal taal, const QString &af, const QString &en);

} // namespace brenvala
