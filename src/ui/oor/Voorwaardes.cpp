/*
 * Builds the privacy policy and terms of use as a list of titled sections, with the wording held
 * here in Afrikaans and English. A helper picks the language of each fragment, and the builder
 * joins the fragments around the server name, e-mail address, developer's name and date. Nothing
 * is cached and no signal is sent, so a language switch shows only once the caller asks for the
 * list again. The wording makes statements about storage, sharing and network use, so a change to
 * that behaviour elsewhere in the program has to be matched here in both languages.
 */
#include "ui/oor/Voorwaardes.h"

#include "core/geld/Taalstaat.h"

namespace brenvala::ui::oor::Voorwaardes {

namespace {
// Returns one fragment, which is often only part of a sentence: where a run-time value belongs in
// the text, the sentence is cut into two calls and the value is added between them. Both languages
// must therefore be cut at the same value, and a translation has to be worded so that the value
// falls there. The order is Afrikaans, then English. Both arguments have the same type, so
// swapping them compiles and shows the wrong language. The anonymous namespace keeps the
// one-letter name private to this source file.
QString s(const char *af, const char *en)
{
    // The literals contain characters outside ASCII, such as ë, • and →, so they are decoded as
    // UTF-8. Read as Latin-1, the two bytes C3 AB of ë would become two characters, and
    // "geënkripteer" would show as "geÃ«nkripteer". Both languages are converted on each call
    // although one is returned, so a single call to afdelings() decodes the whole document twice
    // over. A caller should keep the resulting list instead of asking for it once per section.
    return brenvala::tr(QString::fromUtf8(af), QString::fromUtf8(en));
}
} // namespace

// The arguments go into the text as given, without a check, translation or escaping. `web` appears
// four times: in the summary, under sharing, and twice under Internet. `epos` appears under
// sharing and under contact, `maker` only under contact. The fragments on either side supply the
// spaces and punctuation, as in "marks through " + web + " to each other", so pass bare values
// with no trailing slash, bracket or full stop. Some brackets open in one fragment and close in
// the next: "(" ends the text before `epos` and ")" starts the text after it.
QList<QPair<QString, QString>> afdelings(const QString &web, const QString &maker, const QString &epos)
{
    // DATUM is plain ASCII, so decoding it as Latin-1 gives the same characters. It is a constant
    // typed by hand in the header, not taken from the clock or the build, so it has to be raised
    // together with any change to the wording below; otherwise new text is shown under an old
    // date. It is used once, in the last section after "Last updated: ", and has the same
    // year-month-day form in both languages.
    const QString datum = QString::fromLatin1(DATUM);
    // Sections are returned in the order written here. Within one argument, neighbouring literals
    // are joined into one text, and a comma separates Afrikaans from English. A line ends only
    // where "\n" is written, so a bullet added after the last one needs "\n" put on the line
    // before it. Some facts are repeated: the 14 days stand under storage and again under
    // Internet, in each language, so a new period means editing four literals. Menu paths such as
    // "Settings → Internet" are plain text and do not follow a renamed label.
    return {
        {s("Kortliks", "In short"),
         s("Brenvala werk op jou rekenaar: geen rekening, geen advertensies en geen naspeuring nie. Die app praat net met ",
           "Brenvala works on your computer: no account, no advertising and no tracking. The app talks only to ")
             + web
             + s(", en net vir twee dinge wat jy elkeen onder Instellings → Internet kan afskakel: lewendige tafels (end-tot-end geënkripteer, so die bediener kan nie name, bedrae of bankbesonderhede lees nie) en 'n daaglikse kyk vir 'n nuwe weergawe. Verder verlaat niks jou rekenaar tensy jy self iets deel nie. Die ontwikkelaar kry net iets as jy terugvoer of 'n foutverslag e-pos.",
                 ", and only for two things you can each switch off under Settings → Internet: live tables (end-to-end encrypted, so the server cannot read names, amounts or bank details) and a daily check for a new version. Otherwise nothing leaves your computer unless you share something yourself. The developer only receives something when you e-mail feedback or an error report.")},
        {s("Wat op jou rekenaar gestoor word", "What is stored on your computer"),
         s("Alles lê in die app se datagids in jou gebruikersgids (gewoonlik ~/.local/share/brenvala):\n"
           "• Instellings: tema, taal, BTW-koers, die laaste brenvala-persentasie en afronding\n"
           "• Jou profiel, as jy dit invul: naam, van, selnommer, bank, rekeninghouer, rekeningnommer, takkode, PayShap-ID en betaalskakel\n"
           "• Die rekening aan die gang: items, pryse, die name van die mense by die tafel en wie wat gekies het\n"
           "• Geskiedenis: afgehandelde rekeninge met name, items, bedrae, wie betaal het en die gasheer se betaalbesonderhede\n"
           "• Die laaste app-kode wat op die knipbord was, sodat die app nie twee keer daaroor vra nie\n"
           "• 'n Lukrake toestelkode, sonder persoonlike inligting, wat saam met jou keuses gaan sodat twee mense met dieselfde naam mekaar nie oorskryf nie\n"
           "• 'n Foutverslag as die app ooit omval: net tegniese besonderhede, gehou tot jy dit stuur of \"Nee dankie\" tik\n"
           "• Vir lewendige tafels: elke tafel se geheime sleutel (wat ook in die rekeningkode is) en, op die gasheer se rekenaar, 'n gasheersleutel, saam met die geskiedenis. Die gasheer se toegangsleutels lê in jou werkskerm se geheimebewaarder (Secret Service, soos GNOME Keyring of KWallet), nie in 'n gewone lêer nie. Ná 14 dae hou die app op om die tafel te sinchroniseer, en teen dan het die bediener dit uitgevee.",
           "Everything lives in the app's data folder in your user folder (usually ~/.local/share/brenvala):\n"
           "• Settings: theme, language, VAT rate, the last tip percentage and rounding\n"
           "• Your profile, if filled in: name, surname, cellphone number, bank, account holder, account number, branch code, PayShap ID and payment link\n"
           "• The bill in progress: items, prices, the names of the people at the table and who picked what\n"
           "• History: settled bills with names, items, amounts, who paid and the host's payment details\n"
           "• The last app code that was on the clipboard, so the app doesn't ask about it twice\n"
           "• A random device code, with no personal information, that goes with your picks so two people with the same name don't overwrite each other\n"
           "• An error report if the app ever crashes: technical details only, kept until you send it or tap \"No thanks\"\n"
           "• For live tables: each table's secret key (which is also in the bill code) and, on the host's computer, a host key, kept with the history. The host's access tokens are kept in your desktop's secret store (Secret Service, such as GNOME Keyring or KWallet), not in a plain file. After 14 days the app stops synchronising the table, and by then the server has deleted it.")},
        {s("Foto's van rekeninge", "Photos of bills"),
         s("Die foto word op jou rekenaar gelees (Tesseract-teksherkenning, wat op die rekenaar self loop) en nooit gestoor nie. Net die items en pryse word gehou.",
           "The photo is read on your computer (Tesseract text recognition, which runs on the computer itself) and never saved. Only the items and prices are kept.")},
        {s("Wat gedeel word, en net as jy dit doen", "What is shared, and only when you do it"),
         s("Wanneer jy 'n QR-kode wys of 'n boodskap deel (bv. via WhatsApp), bevat dit:\n"
           "• 'n Rekening: jou naam, die items en pryse, die brenvala-persentasie en 'n tafelkode, en, as dit aan is, jou betaalbesonderhede, sodat gaste later 'n vals afhandeling kan herken\n"
           "• Keuses: die persoon se naam en watter items (en hoeveel stuks) hulle gekies het\n"
           "• 'n Afhandeling: almal se name, items, bedrae, wie betaal het en, as dit aan is, jou betaalbesonderhede\n"
           "• 'n Herinnering, as die gasheer een stuur: wie nog nie gekies het nie, of wie nog moet betaal met hul bedrae en die gasheer se betaalbesonderhede\n"
           "• 'n Aflaaiskakel wat jy onder Instellings → Deel die app invul, kom onderaan rekeningboodskappe en herinnerings\n"
           "• Die geskiedenis as 'n CSV-lêer, net as jy Voer uit tik en kies waarheen dit gaan\n"
           "• 'n Betaalskakel uit jou profiel gaan saam met afhandelings en die betaal-QR wys dit; wie dit oopmaak, betaal op die betaaldiens se eie blad, onder daardie diens se voorwaardes, en die app sien of hanteer nooit 'n betaling nie\n"
           "• 'n Strokie-prent van wie betaal wat, net as jy Deel → Prent tik; dit, en 'n CSV-lêer, word net tydelik vir deel gemaak en ná 'n uur uitgevee\n"
           "• 'n Foutverslag of terugvoer, net as jy dit stuur: dit gaan per e-pos na die ontwikkelaar (",
           "When you show a QR code or share a message (e.g. via WhatsApp), it contains:\n"
           "• A bill: your name, the items and prices, the tip percentage and a table code, and, if switched on, your payment details, so guests can recognise a fake settlement later\n"
           "• Picks: the person's name and which items (and how many units) they picked\n"
           "• A settlement: everyone's names, items, amounts, who paid and, if switched on, your payment details\n"
           "• A reminder, if the host sends one: who hasn't picked yet, or who still has to pay with their amounts and the host's payment details\n"
           "• A download link you fill in under Settings → Share the app is added at the bottom of bill messages and reminders\n"
           "• The history as a CSV file, only when you tap Export and choose where it goes\n"
           "• A payment link from your profile goes with settlements and the pay QR shows it; whoever opens it pays on the payment service's own page, under that service's terms, and the app never sees or handles a payment\n"
           "• A receipt picture of who pays what, only when you tap Share → Picture; it, and a CSV file, is made only temporarily for sharing and deleted after an hour\n"
           "• An error report or feedback, only when you send it: it goes by e-mail to the developer (")
             + epos
             + s("), saam met jou e-posadres soos jou e-pos-app dit stuur; die foutverslag bevat die weergawe, die stelsel (Linux en die werkskerm) en waar in die kode dit gebeur het, en geen name, bedrae of ander inhoud nie; dit word net gebruik om foute reg te maak en te antwoord, en hoogstens 12 maande gehou\n"
                 "• Klikbare skakels: boodskappe met 'n rekening, keuses of 'n afhandeling dra 'n skakel na ",
                 "), together with your e-mail address as your mail app sends it; the error report contains the version, the system (Linux and the desktop) and where in the code it happened, and no names, amounts or other content; it is used only to fix faults and to reply, and kept for at most 12 months\n"
                 "• Tappable links: messages with a bill, picks or a settlement carry a link to ")
             + web
             + s("; die inhoud staan ná die \"#\" van die skakel en word nooit na die bediener gestuur nie; as iemand die skakel in 'n blaaier oopmaak (bv. sonder die app), sien Cloudflare, wat die webwerf bedien, net die blaaier se internetadres, soos by enige webwerf, en die blad self stoor en stuur niks\n"
                 "Die boodskappe is saamgepers maar nie geënkripteer nie, en sodra iets deur 'n ander app gestuur is, geld daardie app se privaatheidsbeleid.",
                 "; the content sits after the \"#\" of the link and is never sent to the server; when someone opens the link in a browser (for instance without the app), Cloudflare, which serves the website, sees only the browser's internet address, as with any website, and the page itself stores and sends nothing\n"
                 "The messages are compressed but not encrypted, and once something is sent through another app, that app's privacy policy applies.")},
        {s("Internet: lewendige tafels en opdaterings", "Internet: live tables and updates"),
         s("• Lewendige tafels, by verstek aan: as die gasheer die rekening na die tafel stuur, kry dit 'n lukrake geheime sleutel wat net in die rekeningkode bestaan; die toestelle by die tafel stuur dan hul keuses, die afhandeling en \"betaal\"-merke deur ",
           "• Live tables, on by default: when the host sends the bill to the table it gets a random secret key that exists only in the bill code; the devices at the table then send each other their picks, the settlement and \"paid\" marks through ")
             + web
             + s(" aan mekaar, geënkripteer met daardie sleutel (ChaCha20 en HMAC-SHA256). Die bediener stoor net 'n afgeleide tafeladres, die geënkripteerde boodskappe en 'n vingerafdruk van twee toegangsleutels (geen name, bedrae, items of betaalbesonderhede nie) en vee alles ná 14 dae uit. Net die gasheer se toestel kan gasheerboodskappe stuur, want dit onderteken elkeen met Ed25519, so selfs die bediener kan nie vir die gasheer praat nie. Gaste sien net die gasheer se boodskappe, nie mekaar s'n nie. 'n Afhandeling met ander betaalbesonderhede kry steeds 'n waarskuwing. Daar is geen rekeninge, koekies of advertensies nie, en die bediener hou geen logboeke nie. Enigiemand met die rekeningkode kan by die tafel aansluit, soos met 'n QR-kode of WhatsApp. Afgeskakel word net QR-kodes en boodskappe gebruik, soos voorheen.\n"
                 "• Opdaterings, by verstek aan: een keer per dag laai die app die opdateringslys (\"/weergawe.json\" op ",
                 " to each other, encrypted with that key (ChaCha20 and HMAC-SHA256). The server stores only a derived table address, the encrypted messages and a fingerprint of two access keys (no names, amounts, items or payment details) and deletes everything after 14 days. Only the host's device can send host messages, because it signs each one with Ed25519, so not even the server can speak for the host. Guests see only the host's messages, not each other's. A settlement with different payment details still gets a warning. There are no accounts, cookies or advertising, and the server keeps no logs. Anyone with the bill code can join the table, as with a QR code or WhatsApp. Switched off, only QR codes and messages are used, as before.\n"
                 "• Updates, on by default: once a day the app downloads the update manifest (\"/weergawe.json\" on ")
             + web
             + s(") af om te sien of daar 'n nuwer weergawe is; niks oor jou word saamgestuur nie.\n"
                 "• Soos by enige webwerf sien Cloudflare, wat die bediener bedien, jou rekenaar se internetadres; die ontwikkelaar gebruik of stoor dit nie.",
                 ") to see whether a newer version exists; nothing about you is sent with it.\n"
                 "• As with any website, Cloudflare, which serves the server, sees your computer's internet address; the developer neither uses nor stores it.")},
        {s("Toestemmings", "Permissions"),
         s("• Kamera: net as jy 'n rekening afneem of 'n QR-kode skandeer\n"
           "• Foto's: net die lêer wat jy self kies; die app sien nie jou ander lêers nie\n"
           "• Knipbord: net as jy \"Plak\" tik; die app lees dit nooit vanself nie\n"
           "• Internet: net vir die bediener (lewendige tafels en opdaterings), albei af te skakel",
           "• Camera: only when you photograph a bill or scan a QR code\n"
           "• Photos: only the file you pick yourself; the app doesn't see your other files\n"
           "• Clipboard: only when you tap \"Paste\"; the app never reads it by itself\n"
           "• Internet: only for the server (live tables and updates), both can be switched off")},
        {s("Rugsteun", "Backups"),
         s("Die app maak self geen rugsteun nie en stuur niks na 'n wolk nie. As jy jou gebruikersgids rugsteun, is die app se data (ook die profiel, bankbesonderhede en geskiedenis) deel daarvan; die geheimebewaarder van jou werkskerm hou die gasheer se toegangsleutels apart. Die ontwikkelaar het nooit toegang daartoe nie.", "The app makes no backups of its own and sends nothing to a cloud. If you back up your user folder, the app's data (the profile, bank details and history too) is part of it; your desktop's secret store keeps the host's access tokens separately. The developer never has access to it.")},
        {s("Jou regte en uitvee", "Your rights and deleting"),
         s("Alles behoort aan jou en is onder jou beheer. As jy jou profiel onder Instellings → My profiel uitvee, verdwyn jou eie betaalbesonderhede ook uit die geskiedenis. Rekeninge vee jy een vir een in Geskiedenis uit. As jy die app se datagids uitvee, is alles weg. Die ontwikkelaar hou geen afskrif nie en kan dus niks terugkry nie.",
           "Everything belongs to you and is under your control. Deleting your profile under Settings → My profile also removes your own payment details from the history. You remove bills one by one in History. Deleting the app's data folder removes everything. The developer keeps no copy and so cannot recover anything.")},
        {s("Ander mense se inligting", "Other people's information"),
         s("Wanneer jy name van vriende intik of hul keuses ontvang, word dit net op jou rekenaar gestoor en net gedeel met die tafel wat dit nodig het. Deel asseblief net wat nodig is.",
           "When you type friends' names or receive their picks, it's stored only on your computer and shared only with the table that needs it. Please share only what's needed.")},
        {s("Kinders", "Children"),
         s("Brenvala is nie op kinders gemik nie en versamel bewustelik geen inligting van kinders nie.",
           "Brenvala is not aimed at children and does not knowingly collect information from children.")},
        {s("Gebruiksvoorwaardes", "Terms of use"),
         s("• Brenvala is 'n rekenhulp: kyk altyd self die bedrae na, want teksherkenning kan items verkeerd lees\n"
           "• Die app hanteer geen betalings nie; dié is tussen jou en die ander mense by die tafel\n"
           "• Bevestig bankbesonderhede altyd met die persoon voor jy geld oorplaas; die app waarsku as 'n afhandeling ander betaalbesonderhede dra as wat jy vroeër gekry het\n"
           "• BTW-syfers is net vir inligting en is nie 'n belastingfaktuur nie\n"
           "• Moenie die app gebruik om ander te bedrieg of inligting sonder hul toestemming te deel nie\n"
           "• Die app word voorsien soos dit is, sonder waarborge; sover die wet toelaat, is daar geen aanspreeklikheid vir verliese weens foute in berekeninge of gelese items nie\n"
           "• Hierdie voorwaardes val onder die wette van Suid-Afrika, insluitend die Wet op Beskerming van Persoonlike Inligting (POPIA)",
           "• Brenvala is a calculator aid: always check the amounts yourself, because text recognition can misread items\n"
           "• The app handles no payments; they are between you and the other people at the table\n"
           "• Always confirm bank details with the person before transferring money; the app warns when a settlement carries other payment details than you received before\n"
           "• VAT figures are for information only and are not a tax invoice\n"
           "• Don't use the app to defraud others or to share information without their consent\n"
           "• The app is provided as is, without warranties; to the extent the law allows, there is no liability for losses due to errors in calculations or in read items\n"
           "• These terms are governed by the laws of South Africa, including the Protection of Personal Information Act (POPIA)")},
        {s("Veranderinge en kontak", "Changes and contact"),
         s("As hierdie beleid verander, wys 'n nuwe weergawe van die app die nuwe teks hier. Laas bygewerk: ",
           "When this policy changes, a new version of the app shows the new text here. Last updated: ")
             + datum + s(". Vrae? E-pos ", ". Questions? E-mail ") + maker + QStringLiteral(" (") + epos
             + s("), of gebruik Oor Brenvala → Stuur terugvoer.", "), or use About → Send feedback.")},
    };
}

} // namespace brenvala::ui::oor::Voorwaardes
