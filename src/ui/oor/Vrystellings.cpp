/*
 * Holds the release notes in both languages and picks the reader's language only when the points
 * of a release are asked for. The table is built once, on first use, and shared by reference from
 * then on. Each release carries its points as pairs of Afrikaans and English, and punteNou() turns
 * those pairs into a plain list for the language of the moment. Because of that split, a language
 * switch needs no rebuilding of the table; the caller only has to ask for the points again.
 */
#include "ui/oor/Vrystellings.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/WebOorsprong.h"

namespace brenvala::ui::oor {

// Makes a new list on each call, with the same length and order as `punte`; a release without
// points gives an empty list. For 2.14, which has two pairs, the result is two strings. After a
// language switch the same call gives the same two points in the other language, but a list
// fetched earlier keeps its old wording. `first` must be the Afrikaans text and `second` the
// English one: both are QString, so a swapped pair compiles and shows the wrong language.
QStringList Vrystelling::punteNou() const
{
    QStringList uit;
    for (const auto &p : punte)
        uit << brenvala::tr(p.first, p.second);
    return uit;
}

// The list runs from the newest release to the oldest, and nothing here sorts it, so a new release
// goes at the top. Do not order it by comparing the version strings as text: "2.9" would then come
// after "2.14", although 2.14 is the later release. An entry is the version followed by a braced
// list of points, and each point is a braced pair. The reference stays valid until the program
// exits, so callers may hold on to it or to an element without copying.
const QList<Vrystelling> &vrystellings()
{
    // The lambda is called on the spot, which lets the table use a local value while it is being
    // built and still end up const. A local static is initialised once, on the first call, even if
    // two threads arrive together. Since the contents are then fixed, brenvala::tr must not be
    // called in here: it would freeze the language that was current at that first call. That is
    // why both texts are stored and the choice is left to punteNou().
    static const QList<Vrystelling> lys = [] {
        // Used in one point of 2.13 and one of 2.12, in both languages. It is read once, so if the
        // origin gives another value later in the run, these notes keep the first one. The texts
        // around it carry the spaces, as in "Live tables are end-to-end encrypted: " + web + "
        // can't read names", so an edit must keep the space on each side. Each language is joined
        // as a whole sentence, so the name may stand at a different place in each.
        const QString web = webOorsprong().gasheerEnPoort();
        return QList<Vrystelling>{
            {QStringLiteral("2.14"),
             {{QStringLiteral(
                   "Lewendige tafels: die gasheer onderteken elke boodskap digitaal (Ed25519), so niemand anders kan namens die gasheer 'n afhandeling stuur nie, selfs nie iemand by die tafel saam met die bediener nie"),
               QStringLiteral(
                   "Live tables: the host digitally signs every message (Ed25519), so nobody else can send a settlement on the host's behalf, not even someone at the table together with the server")},
              {QStringLiteral(
                   "Lewendige tafels werk saam met ander fone op 2.14 of nuwer; met ouer weergawes werk QR-kodes en WhatsApp steeds"),
               QStringLiteral(
                   "Live tables work with other phones on 2.14 or newer; with older versions, QR codes and WhatsApp still work")}}},
            {QStringLiteral("2.13.1"),
             {{QStringLiteral(
                   "Lewendige tafels nog veiliger: 'n ou of herhaalde boodskap (bv. 'n ou afhandeling) word herken en geïgnoreer"),
               QStringLiteral(
                   "Live tables even safer: an old or repeated message (e.g. an old settlement) is recognised and ignored")},
              {QStringLiteral("'n Boodskap wat per ongeluk twee keer gestuur is, kom net een keer aan"),
               QStringLiteral("A message that was accidentally sent twice only arrives once")},
              {QStringLiteral("Werk saam met ander fone op 2.13.1 of nuwer"),
               QStringLiteral("Works together with other phones on 2.13.1 or newer")}}},
            {QStringLiteral("2.13"),
             {{QStringLiteral(
                   "Lewendige tafels: keuses en \"afgehandel\" gaan vanself tussen die fone by die tafel. Geen QR-kodes of WhatsApp meer nodig nie (maar dit werk steeds)"),
               QStringLiteral(
                   "Live tables: picks and \"settled\" go between the phones at the table by themselves. No more QR codes or WhatsApp needed (but they still work)")},
              {QStringLiteral("Lewendige tafels is end-tot-end geënkripteer: ") + web
                   + QStringLiteral(
                       " kan nie name, bedrae of bankbesonderhede lees nie, en alles word ná 14 dae uitgevee"),
               QStringLiteral("Live tables are end-to-end encrypted: ") + web
                   + QStringLiteral(
                       " can't read names, amounts or bank details, and everything is deleted after 14 days")},
              {QStringLiteral("Brenvala laat jou weet as daar 'n nuwe weergawe is"),
               QStringLiteral("Brenvala lets you know when there's a new version")},
              {QStringLiteral("Albei kan jy onder Instellings → Internet afskakel"),
               QStringLiteral("You can switch both off in Settings → Internet")}}},
            {QStringLiteral("2.12"),
             {{QStringLiteral(
                   "Klikbare skakels in WhatsApp: tik op die skakel in 'n rekening, keuse of afhandeling, en Brenvala maak dit oop"),
               QStringLiteral(
                   "Tappable links in WhatsApp: tap the link in a bill, picks or settlement, and Brenvala opens it")},
              {QStringLiteral(
                   "Iemand sonder die app (of op 'n iPhone) kry 'n webblad met 'n Kopieer-knoppie; die rekening bly in die skakel op die foon, so ")
                   + web + QStringLiteral(" sien dit nooit nie"),
               QStringLiteral(
                   "Someone without the app (or on an iPhone) gets a web page with a Copy button; the bill stays in the link on the phone, so ")
                   + web + QStringLiteral(" never sees it")},
              {QStringLiteral("Klein regstelling: \"1 unit\" in Engels"),
               QStringLiteral("Small fix: \"1 unit\" in English")}}},
            {QStringLiteral("2.11"),
             {{QStringLiteral(
                   "Veiliger betaal: as 'n afhandeling ander bankbesonderhede het as wat jy vroeër gekry het, waarsku Brenvala jou eerder as om dit stil te vervang"),
               QStringLiteral(
                   "Safer paying: if a settlement has different bank details than you got before, Brenvala warns you instead of silently replacing them")},
              {QStringLiteral(
                   "Afslag word nou in verhouding tot elkeen se bestelling verdeel, en tel altyd tot op die sent op"),
               QStringLiteral(
                   "Discounts are now split in proportion to what each person ordered, and always add up to the cent")},
              {QStringLiteral(
                   "Geskiedenis en die rekeninge by die tafel (met betaalbesonderhede) gaan nie meer saam met rugsteun nie"),
               QStringLiteral(
                   "History and the bills at the table (with payment details) are no longer included in backups")},
              {QStringLiteral("Groot tafels (tot 200 mense) en groot groepe se strokie-prent werk nou betroubaar"),
               QStringLiteral("Large tables (up to 200 people) and large groups' receipt picture now work reliably")},
              {QStringLiteral("Baie klein regstellings: Android 5 en 6, klein skerms, landskap, TalkBack en meer"),
               QStringLiteral("Lots of small fixes: Android 5 and 6, small screens, landscape, TalkBack and more")}}},
            {QStringLiteral("2.10"),
             {{QStringLiteral(
                   "PayShap-ID en 'n betaalskakel in jou profiel: gaste betaal met kaart, Apple Pay, Google Pay of Samsung Pay (as jou betaaldiens dit aanbied)"),
               QStringLiteral(
                   "PayShap ID and a payment link in your profile: guests pay by card, Apple Pay, Google Pay or Samsung Pay (if your payment service offers it)")},
              {QStringLiteral("Wys 'n betaal-QR by Wie betaal wat"), QStringLiteral("Show a pay QR on Who pays what")},
              {QStringLiteral("Wissel vinnig van uitleg met die blokkies-ikoon bo"),
               QStringLiteral("Switch layout quickly with the squares icon at the top")},
              {QStringLiteral("Ongedaan ná Begin oor of as jy 'n rekening uit die geskiedenis verwyder"),
               QStringLiteral("Undo after Start over or when you remove a bill from history")},
              {QStringLiteral("Kortpaaie op die app-ikoon: Sakrekenaar, Skandeer, Sluit aan"),
               QStringLiteral("Shortcuts on the app icon: Calculator, Scan, Join")},
              {QStringLiteral("Voer jou geskiedenis uit as 'n sigblad (CSV)"),
               QStringLiteral("Export your history as a spreadsheet (CSV)")},
              {QStringLiteral("'n Kort toer vir nuwe gebruikers"), QStringLiteral("A short tour for new users")},
              {QStringLiteral("Terugvoer en foutverslae gaan nou direk per e-pos na die ontwikkelaar"),
               QStringLiteral("Feedback and error reports now go straight to the developer by email")}}},
            {QStringLiteral("2.9"),
             {{QStringLiteral(
                   "Kies jou uitleg onder Instellings: standaard, kompak (alles op een skerm) of 'n volle sakrekenaar"),
               QStringLiteral(
                   "Choose your layout in Settings: standard, compact (all on one screen) or a full calculator")},
              {QStringLiteral("Nuwe oopmaak-skerm met die Brenvala-logo"),
               QStringLiteral("New opening screen with the Brenvala logo")},
              {QStringLiteral("Deel \"wie betaal wat\" as 'n mooi strokie-prent"),
               QStringLiteral("Share \"who pays what\" as a neat receipt picture")},
              {QStringLiteral("\"Oor Brenvala\" met wat nuut is, terugvoer en lisensies"),
               QStringLiteral("\"About Brenvala\" with what's new, feedback and licences")},
              {QStringLiteral("As die app ooit omval, kan jy 'n foutverslag stuur"),
               QStringLiteral("If the app ever crashes, you can send an error report")}}},
            {QStringLiteral("2.8"),
             {{QStringLiteral("Kies hoeveel stuks jy gehad het (bv. 3 van 4× Castle)"),
               QStringLiteral("Pick how many units you had (e.g. 3 of 4× Castle)")},
              {QStringLiteral("\"Deel met almal\" vir voorgeregte en wyn"),
               QStringLiteral("\"Share with everyone\" for starters and wine")},
              {QStringLiteral("Almal betaal gelyk, name vinnig byvoeg en vinnig kies"),
               QStringLiteral("Everyone pays equally, add names and pick quickly")},
              {QStringLiteral("Herinner wie nog moet kies of betaal"),
               QStringLiteral("Remind who still has to pick or pay")}}},
            {QStringLiteral("2.7"),
             {{QStringLiteral("Afslag en koepons op rekeninge"), QStringLiteral("Discounts and coupons on bills")},
              {QStringLiteral("Twee mense met dieselfde naam oorskryf mekaar nie meer nie"),
               QStringLiteral("Two people with the same name no longer overwrite each other")},
              {QStringLiteral("Bankbesonderhede gaan nie meer in Google-rugsteun nie"),
               QStringLiteral("Bank details are no longer included in Google backup")}}},
        };
    }();
    return lys;
}

} // namespace brenvala::ui::oor
