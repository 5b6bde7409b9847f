/*
 * Steps through a fixed table of bilingual pages and tells QML when the page or the wording
 * changes. The only state is the page index, which changes in one private setter; the button
 * methods work out the target, keep it in range and either call that setter or emit `klaar`. Texts
 * are not stored in a chosen language but picked on each read, so a language switch needs only a
 * change signal and leaves the reader on the same page. Ending the tour does not touch the index;
 * acting on `klaar` is up to the receiver.
 */
#include "ui/oor/ToerModel.h"

#include "core/geld/Taalstaat.h"

#include <array>

namespace brenvala::ui::oor {

namespace {

// Plain pointers to literals let the whole table be constexpr, and they stay valid for the life of
// the program. Conversion to QString waits until a text is read.
struct ToerBladsy {
    const char *ikoon;
    const char *titelAf;
    const char *titelEn;
    const char *teksAf;
    const char *teksEn;
};

// Fields are matched by position: icon, then title and paragraph, each Afrikaans before English.
// Neighbouring literals without a comma are joined, as in the last page's paragraphs, so a comma
// lost elsewhere would shift the later fields and leave the last pointer null without a compile
// error. More pages than AANTAL do not compile; fewer leave empty pages at the end.
constexpr std::array<ToerBladsy, ToerModel::AANTAL> BLADSYE{{
    {"\U0001F512", "Privaat: vinnig die brenvala", "Private: the tip, fast",
     "Tik die rekening in, kies die brenvala en hoeveel mense deel. Brenvala sê wat elkeen betaal, BTW ingesluit.",
     "Type the bill, pick the tip and how many are sharing. Brenvala tells you what everyone pays, VAT included."},
    {"\U0001F465", "Tafel: elkeen kies hul eie", "Table: everyone picks their own",
     "Skandeer die rekening en stuur dit met 'n QR-kode of WhatsApp. Elkeen kies wat hulle gehad het, en jy sien wie wat skuld.",
     "Scan the bill and send it with a QR code or WhatsApp. Everyone picks what they had, and you see who owes what."},
    {"\U0001F9EE", "Jou uitleg", "Your layout",
     "Hou jy van een skerm sonder rol, of 'n volle sakrekenaar? Tik die blokkies-ikoon bo, of kies onder Instellings.",
     "Prefer one screen without scrolling, or a full calculator? Tap the squares icon at the top, or choose in Settings."},
    {"\U0001F4F5", "Alles bly op jou rekenaar", "Everything stays on your computer",
     "Geen rekening en geen advertensies nie. Die internet word net vir lewendige tafels en opdaterings gebruik, en albei kan "
     "jy onder Instellings afskakel. Verder verlaat net wat jy self deel jou rekenaar.",
     "No account and no ads. The internet is used only for live tables and updates, and you can switch both off in "
     "Settings. Otherwise only what you share yourself leaves your computer."},
}};

const ToerBladsy *bladsy(int i)
{
    // The sign is tested before the cast, as -1 would turn into a huge std::size_t. Indexes 0 to 3
    // give a page; -1 and 4 give null, which the callers turn into an empty string.
    return i >= 0 && i < ToerModel::AANTAL ? &BLADSYE[std::size_t(i)] : nullptr;
}

QString kies(const char *af, const char *en)
{
    return brenvala::tr(QString::fromUtf8(af), QString::fromUtf8(en));
}

} // namespace

ToerModel::ToerModel(QObject *parent) : QObject(parent)
{
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &ToerModel::tekseChanged);
    // The forward label and the page description depend on the page but are announced by
    // tekseChanged, so a page change must raise that signal too. Without this link, moving from
    // index 2 to 3 would leave the button on "Next →" instead of "Let's go". The titles and
    // paragraphs share the signal and are read again as well, though they have not changed.
    connect(this, &ToerModel::bladsyChanged, this, &ToerModel::tekseChanged);
}

QString ToerModel::vorentoeTeks() const
{
    return laaste() ? kies("Kom ons begin", "Let's go") : kies("Volgende \u2192", "Next \u2192");
}

QString ToerModel::terugTeks() const
{
    return kies("\u2190 Terug", "\u2190 Back");
}
QString ToerModel::slaanOorTeks() const
{
    return kies("Slaan oor", "Skip");
}

// The index counts from 0 and the text from 1, so index 2 reads "Page 3 of 4". Each language gets
// its own complete sentence, which leaves word order free.
QString ToerModel::bladsyBeskrywing() const
{
    const QString n = QString::number(m_bladsy + 1);
    const QString m = QString::number(AANTAL);
    return brenvala::tr(QStringLiteral("Bladsy ") + n + QStringLiteral(" van ") + m,
                        QStringLiteral("Page ") + n + QStringLiteral(" of ") + m);
}

// The icon is the same in both languages, so it is decoded directly without a language choice.
QString ToerModel::ikoon(int i) const
{
    const ToerBladsy *b = bladsy(i);
    return b ? QString::fromUtf8(b->ikoon) : QString();
}

QString ToerModel::titel(int i) const
{
    const ToerBladsy *b = bladsy(i);
    return b ? kies(b->titelAf, b->titelEn) : QString();
}

QString ToerModel::teks(int i) const
{
    const ToerBladsy *b = bladsy(i);
    return b ? kies(b->teksAf, b->teksEn) : QString();
}

// Entry i belongs to page i, and the list has AANTAL entries whatever the current page is.
QStringList ToerModel::titels() const
{
    QStringList uit;
    for (int i = 0; i < AANTAL; ++i)
        uit << titel(i);
    return uit;
}

QStringList ToerModel::tekste() const
{
    QStringList uit;
    for (int i = 0; i < AANTAL; ++i)
        uit << teks(i);
    return uit;
}

// There is no range check here: the callers must pass 0 to AANTAL - 1. The index is stored before
// the signal goes out, so a slot that reads bladsyNr() or laaste() sees the new page. Setting the
// current page again is silent.
void ToerModel::stel(int i)
{
    if (i == m_bladsy)
        return;
    m_bladsy = i;
    emit bladsyChanged();
}

// Testing laaste() first is what keeps m_bladsy + 1 within the table. On the last page the index
// stays put, so a second press emits `klaar` again.
void ToerModel::vorentoe()
{
    if (laaste())
        emit klaar();
    else
        stel(m_bladsy + 1);
}

void ToerModel::terug()
{
    // On the first page this gives max(0, -1) = 0, which equals the current index, so stel()
    // returns without a signal. That is the difference from terugGebaar(), which ends the tour
    // there.
    stel(std::max(0, m_bladsy - 1));
}

void ToerModel::terugGebaar()
{
    if (m_bladsy <= 0)
        emit klaar();
    else
        stel(m_bladsy - 1);
}

void ToerModel::slaanOor()
{
    emit klaar();
}

} // namespace brenvala::ui::oor
