/*
 * Supplies the texts of the About, licences and privacy screens and of the what's-new dialog. Each
 * list is a TeksRyeModel made from role names and a function that returns the rows, each row
 * holding one string per role in the same order. Single texts are chosen by brenvala::tr()
 * whenever their getter runs. OorModel and NuusteVrystelling pass Taalstaat's change on as
 * tekseChanged(), which makes QML bindings call those getters again.
 */
#include "ui/oor/OorModelle.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "core/platform/WebOorsprong.h"
#include "ui/oor/Lisensies.h"
#include "ui/oor/Maker.h"
#include "ui/oor/Voorwaardes.h"
#include "ui/oor/Vrystellings.h"

namespace brenvala::ui::oor {

namespace {

// One row per release, its points joined into a single text with a bullet and a line for each. The
// order within a row must match the roles {"titel", "punte"} given in OorModel's constructor.
QList<QStringList> vrystellingRye()
{
    QList<QStringList> uit;
    for (const Vrystelling &v : vrystellings()) {
        QStringList punte;
        for (const QString &p : v.punteNou())
            punte << QStringLiteral("• ") + p;
        uit.append(
            {brenvala::tr(QStringLiteral("Weergawe "), QStringLiteral("Version ")) + v.weergawe, punte.join(u'\n')});
    }
    return uit;
}

// Joins the lines of each paragraph of a notice, so it wraps to the screen: blank lines,
// indented lines (addresses) and list lines keep their own line.
QString vloei(const QString &teks)
{
    const QStringList lyne = teks.split(u'\n');
    QString uit;
    for (qsizetype i = 0; i < lyne.size(); ++i) {
        const QString &l = lyne.at(i);
        if (i > 0) {
            const QString &vorige = lyne.at(i - 1);
            // A break stays if the line on either side is blank or indented, so text after an
            // address does not run into it. The hyphen and digit tests look at the new line only.
            // "a\nb" becomes "a b", while "a\n\nb" comes out unchanged. The size test keeps at(1)
            // in range for a one-character line.
            const bool eie = l.isEmpty() || vorige.isEmpty() || l.startsWith(u' ') || vorige.startsWith(u' ')
                || l.startsWith(u'-') || (l.size() > 1 && l.at(0).isDigit() && l.at(1) == u'.');
            uit += eie ? u'\n' : u' ';
        }
        uit += l;
    }
    return uit;
}

} // namespace

// `toestel` is kept by reference and must outlive the model.
OorModel::OorModel(Toestel &toestel, QString weergawe, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_weergawe(std::move(weergawe)),
      m_vrystellings({"titel", "punte"}, vrystellingRye)
{
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &OorModel::tekseChanged);
}

QString OorModel::weergaweTeks(const Toestel &toestel)
{
    return toestel.weergawe() + QStringLiteral(" (") + QString::number(toestel.weergaweKode()) + u')';
}

QString OorModel::terugvoerOnderwerp(const QString &weergawe)
{
    return brenvala::tr(QStringLiteral("Terugvoer oor Brenvala ") + weergawe,
                        QStringLiteral("Feedback on Brenvala ") + weergawe);
}

QString OorModel::terugvoerTeks(const QString &weergawe, const QString &rekenaar)
{
    // The two closing line breaks leave an empty line, below which the user can write.
    return brenvala::tr(QStringLiteral("Terugvoer oor Brenvala ") + weergawe + QStringLiteral("\nRekenaar: ") + rekenaar
                            + QStringLiteral("\n\n"),
                        QStringLiteral("Feedback on Brenvala ") + weergawe + QStringLiteral("\nComputer: ") + rekenaar
                            + QStringLiteral("\n\n"));
}

QString OorModel::weergaweLyn() const
{
    return brenvala::tr(QStringLiteral("Weergawe "), QStringLiteral("Version ")) + m_weergawe;
}

QString OorModel::krediet() const
{
    return brenvala::tr(QStringLiteral("deur "), QStringLiteral("by ")) + ONTWIKKELAAR;
}

QString OorModel::beskrywing() const
{
    return brenvala::tr(
        QStringLiteral(
            "Bereken die brenvala en verdeel die rekening. Geen rekening, geen advertensies nie; die internet "
            "word net vir lewendige tafels en opdaterings gebruik, en albei kan jy afskakel. Alles anders bly op "
            "jou rekenaar."),
        QStringLiteral(
            "Work out the tip and split the bill. No account, no ads; the internet is used only for live tables "
            "and updates, and you can switch both off. Everything else stays on your computer."));
}

QString OorModel::nota() const
{
    const QString epos = ONTWIKKELAAR_EPOS;
    return brenvala::tr(
        QStringLiteral("'n E-pos aan ") + epos
            + QStringLiteral(" (of, sonder 'n e-pos-app, die deel-paneel). Die rekenaar se Linux-weergawe en "
                             "werkskerm word bygevoeg sodat ons die probleem kan naspeur."),
        QStringLiteral("An email to ") + epos
            + QStringLiteral(" (or, without an e-mail app, the share panel). The computer's Linux version and "
                             "desktop are added so we can trace the problem."));
}

void OorModel::stuurTerugvoer()
{
    // The description of the computer is read at this moment, and the texts take the language
    // current now.
    m_toestel.epos(ONTWIKKELAAR_EPOS, terugvoerOnderwerp(m_weergawe),
                   terugvoerTeks(m_weergawe, m_toestel.beskrywing()));
}

LisensiesModel::LisensiesModel(QObject *parent)
    : QObject(parent), m_komponente({"naam", "maker", "lisensie"},
                                    [] {
                                        QList<QStringList> uit;
                                        // Needs oor:: because inside the class the plain name
                                        // finds the getter komponente(), which hides the free
                                        // function.
                                        for (const Komponent &k : oor::komponente())
                                            uit.append({k.naam, k.maker, k.lisensie});
                                        return uit;
                                    }),
      m_kennisgewings({"titel", "teks"}, [] {
          QList<QStringList> uit;
          for (const Kennisgewing &k : oor::kennisgewings())
              uit.append({k.titel, vloei(k.teks)});
          return uit;
      })
{
}

PrivaatheidModel::PrivaatheidModel(QObject *parent)
    : QObject(parent), m_afdelings({"titel", "teks"}, [] {
          QList<QStringList> uit;
          // The host, the maker's name and the address are passed in, so the sections need no copy
          // of them.
          for (const auto &a : Voorwaardes::afdelings(webOorsprong().gasheerEnPoort(), ONTWIKKELAAR, ONTWIKKELAAR_EPOS))
              uit.append({a.first, a.second});
          return uit;
      })
{
}

NuusteVrystelling::NuusteVrystelling(QObject *parent) : QObject(parent)
{
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &NuusteVrystelling::tekseChanged);
}

QString NuusteVrystelling::titel() const
{
    // The first entry counts as the newest. constFirst() requires a list that is not empty, so
    // vrystellings() must hold at least one release, here and in punte().
    const QString v = vrystellings().constFirst().weergawe;
    return brenvala::tr(QStringLiteral("Nuut in Brenvala ") + v + QStringLiteral(" ✨"),
                        QStringLiteral("New in Brenvala ") + v + QStringLiteral(" ✨"));
}

QStringList NuusteVrystelling::punte() const
{
    // Same bullets as in vrystellingRye(), but kept as separate strings.
    QStringList uit;
    for (const QString &p : vrystellings().constFirst().punteNou())
        uit << QStringLiteral("• ") + p;
    return uit;
}

} // namespace brenvala::ui::oor
