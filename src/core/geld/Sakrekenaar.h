#pragma once

#include "core/geld/Desimaal.h"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <variant>

// The home calculator's engine: keypad editing of the expression text and its evaluation.
// The expression alphabet is 0-9 "," "+" "−" (U+2212) "×" "÷" "(" ")" "%".
namespace brenvala::Sakrekenaar {

inline constexpr qsizetype MAKS_LENGTE = 120;
inline constexpr QChar PLUS = QChar(u'+');
inline constexpr QChar MINUS = QChar(0x2212);
inline constexpr QChar MAAL = QChar(0x00D7);
inline constexpr QChar DEEL = QChar(0x00F7);

bool isOperator(QChar c);

class Uitslag
{
public:
    struct Getal {
        Desimaal waarde;
        // The value rounded half away from zero to cents; RekenFout when that does not fit 64 bits.
        qint64 sente() const;
        bool operator==(const Getal &) const = default;
        QString toString() const;
    };
    struct Fout {
        QString rede;
        bool operator==(const Fout &) const = default;
        QString toString() const;
    };
    struct Leeg {
        bool operator==(const Leeg &) const = default;
        QString toString() const;
    };

    Uitslag(Getal g) : m_soort(g) {}
    Uitslag(Fout f) : m_soort(std::move(f)) {}
    Uitslag(Leeg l) : m_soort(l) {}

    const Getal *getal() const { return std::get_if<Getal>(&m_soort); }
    const Fout *fout() const { return std::get_if<Fout>(&m_soort); }
    bool isLeeg() const { return std::holds_alternative<Leeg>(m_soort); }
    const std::variant<Getal, Fout, Leeg> &soort() const { return m_soort; }

    bool operator==(const Uitslag &) const = default;
    QString toString() const;

private:
    std::variant<Getal, Fout, Leeg> m_soort;
};

size_t qHash(const Uitslag &u, size_t seed = 0);

// Evaluates an expression; never fails: every problem is an Uitslag::Fout in the current language.
Uitslag bereken(const QString &invoer);
// The number as expression text: at most 6 decimals, "," and "−", never "−0".
QString teks(const Desimaal &g);
// The number as display text: teks with the whole part grouped by no-break spaces.
QString mooi(const Desimaal &g);
// c / 100, exactly.
Desimaal uitSente(qint64 c);
// Reads the plain decimal text of a number (as Desimaal::plat writes it); raises
// std::invalid_argument on any other text.
Desimaal getal(const QString &s);

// The expression after one keypad key.
QString druk(const QString &u, const QString &sleutel);
// The expression with a number put in (after an operator or "("), or the number alone.
QString voegGetalBy(const QString &u, const Desimaal &getal);

} // namespace brenvala::Sakrekenaar
