// One complete app instance, driven step by step by the table test over its standard input:
// the real composition root on the data folder of this process, offscreen, its window
// worked as a user would. Each line in is a JSON step; each answer is one line
// "E2E {json}" on standard output.
#include "Instansie.h"

#include "Bestuurder.h"

#include "core/geld/Money.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/WebOorsprong.h"
#include "platform/linux/Gids.h"
#include "platform/linux/host/Hardloop.h"
#include "platform/linux/host/LinuxApp.h"
#include "shell/AppBeheer.h"
#include "shell/Inskrywing.h"
#include "shell/LewendigeLus.h"
#include "shell/Navigasie.h"
#include "shell/Roetes.h"
#include "stores/HistoryStore.h"
#include "stores/SplitStore.h"
#include "ui/deel/LeerDialoog.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace brenvala::e2e {

namespace {

// Epoch time and not a timer of this process, because these values leave in answers as "gestuur"
// and return as "sedert" in later steps.
qint64 nou()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Joins the running app, the driver of its window and a record of when the live loop finished its
// passes and when a message was delivered. doen() picks the method for a step. The steps are not
// independent: each expects the screen and the stores as an earlier step left them, and throws
// when what it needs does not appear in time.
class Instansie
{
public:
    // The initialisers depend on the order in which the members are declared: m_app needs m_gids,
    // and m_bestuur needs the window of m_app.
    Instansie(const QString &rol, const QString &skote)
        : m_rol(rol), m_gids(linux_host::dataGids()), m_app(m_gids), m_bestuur(*m_app.venster(), skote, rol)
    {
        // A short pause between the live loop's passes, so that the run is quick; the
        // passes themselves are the app's own.
        beheer().lus().stelPouse(std::chrono::milliseconds(250));
        // One time stamp for each finished pass; passeTussen() counts them afterwards.
        QObject::connect(&beheer().lus(), &LewendigeLus::lusDeurlopeKlaar, &beheer().lus(),
                         [this] { m_passe << nou(); });
        // When what this side sent was taken by the relay (its outbox emptied by a 201).
        QObject::connect(&s().lewendigStore, &LewendigStore::tafelsChanged, &s().lewendigStore, [this] {
            // The role selects the store's bill: "gasheer" reads the host's, any other role the
            // guest's.
            const auto &bill = m_rol == QLatin1String("gasheer") ? s().splitStore.hostBill()
                                                                 : s().splitStore.guestBill();
            if (bill)
                m_sessie = bill->sessionId; // the settled host keeps its table without its bill
            const bool nuut = !m_sessie.isEmpty() && s().lewendigStore.afgelewer(m_sessie);
            // Notes the time just when the state turns from undelivered to delivered. Later
            // changes to the tables while it stays delivered must not move the time, or
            // wagAfgelewer() would report a delivery that is too late.
            if (nuut && !m_afgelewer)
                m_afgelewerOp = nou();
            m_afgelewer = nuut;
        });
        m_app.venster()->resize(390, 1100);
    }

    // Called after a step has thrown, to keep a picture of the screen on which it failed. It can
    // throw itself, when the picture can't be saved.
    void skietFout() { b().skiet(QStringLiteral("fout")); }

    AppBeheer &beheer() { return m_app.beheer(); }
    linux_host::LinuxApp &s() { return m_app.samestelling(); }
    Navigasie &nav() { return beheer().navigasie(); }
    Bestuurder &b() { return m_bestuur; }

    // Runs one step and returns its results without "ok", which the caller adds. An unknown name
    // throws, so a typing error in a test ends as a failed answer and not as a step silently
    // passed over.
    QJsonObject doen(const QJsonObject &v)
    {
        const QString stap = v[QStringLiteral("stap")].toString();
        if (stap == QLatin1String("begin"))
            return begin(v);
        if (stap == QLatin1String("gasheerSkandeer"))
            return gasheerSkandeer(v);
        if (stap == QLatin1String("gasheerStuur"))
            return gasheerStuur(v);
        if (stap == QLatin1String("gasSluitAan"))
            return gasSluitAan(v);
        if (stap == QLatin1String("gasKies"))
            return gasKies(v);
        if (stap == QLatin1String("gasheerWagKeuse"))
            return gasheerWagKeuse(v);
        if (stap == QLatin1String("gasheerKiesVir"))
            return gasheerKiesVir(v);
        if (stap == QLatin1String("gasheerAfhandel"))
            return gasheerAfhandel(v);
        if (stap == QLatin1String("gasWagAfhandeling"))
            return gasWagAfhandeling(v);
        if (stap == QLatin1String("gasheerMerkBetaal"))
            return gasheerMerkBetaal(v);
        if (stap == QLatin1String("wagAfgelewer"))
            return wagAfgelewer(v);
        if (stap == QLatin1String("voerUit"))
            return voerUit(v);
        if (stap == QLatin1String("kontroleer"))
            return kontroleer(v);
        throw Fout("unknown step " + stap.toStdString());
    }

private:
    // Passes of the live loop that ended after `sedert` and up to `tot`.
    int passeTussen(qint64 sedert, qint64 tot) const
    {
        int n = 0;
        // The start is excluded and the end included: with passes at 1000, 1250 and 1500, the span
        // from 1000 to 1500 counts 2.
        for (qint64 t : m_passe)
            n += t > sedert && t <= tot;
        return n;
    }

    void wagRoete(const QString &roete)
    {
        // Compares the whole route, so a route with a part after a colon must be given with that
        // part.
        b().wagTot([&] { return nav().roete() == roete; },
                   QStringLiteral("route %1 (at %2)").arg(roete, nav().roete()));
        // Gives the new screen a moment to build its items before the next step looks for them.
        b().wag(50);
    }

    // Back to the home screen with the screens' own back buttons.
    void naTuis()
    {
        // Eight presses at most, so a screen that leads back to itself can't loop for ever; if
        // "tip" is not reached by then, the wait below fails.
        for (int i = 0; i < 8 && nav().roete() != QLatin1String("tip"); ++i) {
            // Remembered so that the next press waits until this one has changed the route;
            // otherwise two presses could land on the same screen.
            const QString was = nav().roete();
            b().druk(QStringLiteral("terug"));
            b().wagTot([&] { return nav().roete() != was; }, QStringLiteral("back from ") + was);
            b().wag(50);
        }
        wagRoete(QStringLiteral("tip"));
    }

    // The first start: the tour is skipped as a user would, on the home screen.
    QJsonObject begin(const QJsonObject &v)
    {
        // The tour may not be showing, for instance on a data folder that was used before, so this
        // looks without waiting.
        if (b().vindDalk(QStringLiteral("slaanOor")))
            b().druk(QStringLiteral("slaanOor"));
        // Waits on the app's state and not on the button, so the step goes on once the tour is
        // really recorded as closed.
        b().wagTot([&] { return !s().toestand.toer(); }, QStringLiteral("the tour to close"));
        b().vind(QStringLiteral("modusSkakelaar"));
        b().skiet(QStringLiteral("tuis"));
        if (v[QStringLiteral("taal")].toString() == QLatin1String("en")) {
            // Settings (the header's gear), "English", back.
            b().sein(b().vind(QStringLiteral("kop")), "instellings");
            // The language buttons are on the settings screen, so the route must be there before
            // one is looked for.
            wagRoete(QStringLiteral("instellings"));
            b().druk(QStringLiteral("taalEn"));
            b().skiet(QStringLiteral("instellings"));
            naTuis();
        }
        // Table mode on the home screen's switch.
        b().sein(b().vind(QStringLiteral("modusSkakelaar")), "gekies", 1);
        // The table section appearing is the proof that the switch took effect.
        b().vind(QStringLiteral("tafelHub"));
        b().skiet(QStringLiteral("tafelmodus"));
        return {};
    }

    // The app's file dialog answered as a user does: the file's folder opened, the file
    // chosen (or its name typed), then "Maak oop" (or "Stoor", and "Vervang" when asked).
    void kiesLeer(const QString &pad)
    {
        ui::deel::LeerDialoog *d = ui::deel::LeerDialoog::instance();
        // The press that opens the dialog comes before this call, so the dialog may still be on
        // its way.
        b().wagTot([d] { return d->oop(); }, QStringLiteral("the file dialog"));
        b().skiet(QStringLiteral("leer-dialoog"));
        const QFileInfo leer(pad);
        // The folder must be opened before the file is picked, because the index below is looked
        // up in the list of that folder.
        d->gaanNa(leer.absolutePath());
        // When saving, the file need not exist yet, so its name is typed; when opening, it is
        // selected from the list.
        if (d->stoor())
            d->stelNaam(leer.fileName());
        else
            d->merk(d->lys()->indeksVan(leer.fileName()));
        d->aanvaar();
        // A non-empty text means the dialog is asking whether to replace an existing file, and the
        // saving waits for the yes.
        if (!d->vervang().isEmpty())
            d->vervangJa();
        b().wag(100);
    }

    // A first table asks who this is: the name typed on the profile, "Stoor en gaan voort".
    void naamOpProfiel(const QString &naam)
    {
        // Lets the press before this call take the app to its next screen. If that is not the
        // profile, a name is already known and the step simply carries on.
        b().wag(100);
        if (!nav().roete().startsWith(QStringLiteral("profiel")))
            return;
        b().tik(b().vind(QStringLiteral("naam")), naam);
        b().skiet(QStringLiteral("profiel"));
        b().druk(QStringLiteral("stoor"));
    }

    // Keeps the order of the bill. The host's and the guest's answers have the same form, so a
    // test can compare the two directly.
    QJsonArray items(const TableBill &bill) const
    {
        QJsonArray uit;
        for (const BillItem &i : bill.items)
            uit.append(QJsonObject{{QStringLiteral("naam"), i.name},
                                   {QStringLiteral("sent"), i.cents},
                                   {QStringLiteral("stuks"), i.qty},
                                   {QStringLiteral("almal"), i.almal}});
        return uit;
    }

    // The host scans the bill: "Skandeer rekening", "Kies uit galery", the picture chosen in
    // the file dialog; the lines read come back.
    QJsonObject gasheerSkandeer(const QJsonObject &v)
    {
        b().druk(QStringLiteral("gasheerBegin"));
        // The name is used just when the profile screen comes up; otherwise it is ignored.
        naamOpProfiel(v[QStringLiteral("naam")].toString());
        wagRoete(QStringLiteral("skandeer"));
        b().skiet(QStringLiteral("skandeer-begin"));
        b().druk(QStringLiteral("kiesGalery"));
        kiesLeer(v[QStringLiteral("prent")].toString());
        // Needs both the list on screen and lines in the draft, since the list could be visible
        // while still empty. Reading the picture takes time, hence the longer limit of 30 seconds.
        b().wagTot([&] { return b().vindDalk(QStringLiteral("lyne")) && !s().splitStore.draft().isEmpty(); },
                   QStringLiteral("the lines read"), 30000);
        b().skiet(QStringLiteral("skandeer-gelees"));
        QJsonArray uit;
        // Read from the store, so the answer holds what the app works with and not its formatted
        // text.
        for (const DraftItem &i : s().splitStore.draft())
            uit.append(QJsonObject{{QStringLiteral("naam"), i.name},
                                   {QStringLiteral("sent"), i.cents()},
                                   {QStringLiteral("stuks"), i.qty}});
        return {{QStringLiteral("items"), uit}};
    }

    // Finds a row by its place, counted from 0, among the visible children that have a "key"
    // property. Children without one are not rows and would shift the count. An index past the end
    // throws.
    QQuickItem *draftRy(int indeks)
    {
        QQuickItem *lyne = b().vind(QStringLiteral("lyne"));
        QList<QQuickItem *> rye;
        for (QQuickItem *k : lyne->childItems()) {
            if (k->isVisible() && k->property("key").isValid())
                rye << k;
        }
        if (indeks >= rye.size())
            throw Fout("no draft line " + std::to_string(indeks));
        return rye[indeks];
    }

    // Corrects one line, marks one for everyone, gives the host's name, sends the bill to
    // the table; then copies its message from the share panel and takes a picture of its
    // QR code from the screen.
    QJsonObject gasheerStuur(const QJsonObject &v)
    {
        // "ry" is the place of the line to correct; "naam" and "prys" are optional, and a field
        // that is not given stays as it was read.
        const QJsonObject reg = v[QStringLiteral("korrigeer")].toObject();
        QQuickItem *ry = draftRy(reg[QStringLiteral("ry")].toInt());
        if (reg.contains(QStringLiteral("naam")))
            b().tik(b().vind(QStringLiteral("itemNaam"), ry), reg[QStringLiteral("naam")].toString());
        if (reg.contains(QStringLiteral("prys")))
            b().tik(b().vind(QStringLiteral("itemPrys"), ry), reg[QStringLiteral("prys")].toString());
        // Looked up afresh: this may be another line, and the edits above served events in which
        // rows can be rebuilt.
        ry = draftRy(v[QStringLiteral("almal")].toInt());
        b().sein(b().vind(QStringLiteral("almal"), ry), "change", true);
        // Without a row as its parent, this search covers the whole window and is meant for the
        // host's own name.
        b().tik(b().vind(QStringLiteral("naam")), v[QStringLiteral("naam")].toString());
        b().skiet(QStringLiteral("skandeer-reggemaak"));
        b().druk(QStringLiteral("stuur"));
        wagRoete(QStringLiteral("tafel"));
        // Being on the table screen is not enough. The bill must also have its live part, or what
        // follows would share a table that is not live.
        b().wagTot([&] { return s().splitStore.hostBill() && !s().splitStore.hostBill()->lewendig.isEmpty(); },
                   QStringLiteral("a live table"));
        b().skiet(QStringLiteral("tafel"));

        // "Deel rekening" → the share panel's copy: the message a guest pastes.
        b().druk(QStringLiteral("deelRekening"));
        b().druk(QStringLiteral("deelKopieer"));
        // Read straight after the copy button, before anything else can write to the clipboard.
        const QString boodskap = QGuiApplication::clipboard()->text();
        b().wagTot([&] { return !b().vindDalk(QStringLiteral("deelVel")); },
                   QStringLiteral("the share panel to close"));
        // "Wys QR-kode": the code as the screen shows it.
        b().druk(QStringLiteral("wysQr"));
        wagRoete(QStringLiteral("qr-rekening"));
        QQuickItem *qr = b().vind(QStringLiteral("qrPrent"));
        b().skiet(QStringLiteral("qr-rekening"));
        // The grabbed picture is in device pixels while item positions are in logical ones, so the
        // rectangle is scaled before the cut. With a ratio of 2, an item at (20, 30) of 200 by 200
        // becomes (40, 60) of 400 by 400, and the margin of 24 makes it (16, 36) of 448 by 448.
        // The margin keeps some of the surroundings around the code.
        const QImage venster = b().prent();
        const qreal dpr = venster.devicePixelRatio();
        const QRectF r = qr->mapRectToScene(QRectF(0, 0, qr->width(), qr->height()));
        const QString qrPad = QDir(m_gids).filePath(QStringLiteral("tafel-qr.png"));
        if (!venster.copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect().adjusted(-24, -24, 24, 24)).save(qrPad))
            throw Fout(QStringLiteral("cannot save %1").arg(qrPad).toStdString());
        b().druk(QStringLiteral("knoppie")); // "Klaar"
        wagRoete(QStringLiteral("tafel"));
        // The reference is used at once for the answer, with no events served in between that
        // could change the bill.
        const TableBill &bill = *s().splitStore.hostBill();
        return {{QStringLiteral("boodskap"), boodskap},
                {QStringLiteral("qr"), qrPad},
                {QStringLiteral("kode"), bill.sessionId},
                {QStringLiteral("items"), items(bill)}};
    }

    // The guest: "Sluit aan by 'n tafel", then the message pasted or the QR picture opened.
    QJsonObject gasSluitAan(const QJsonObject &v)
    {
        b().druk(QStringLiteral("gasBegin"));
        naamOpProfiel(v[QStringLiteral("naam")].toString());
        wagRoete(QStringLiteral("sluitaan"));
        b().skiet(QStringLiteral("sluitaan"));
        // The step carries either "boodskap", the pasted text, or "qr", the path of a picture; the
        // first wins when both are given.
        if (v.contains(QStringLiteral("boodskap"))) {
            // Copied from the chat the host sent it to.
            QGuiApplication::clipboard()->setText(v[QStringLiteral("boodskap")].toString());
            b().druk(QStringLiteral("plak"));
        } else {
            b().druk(QStringLiteral("skandeer"));
            wagRoete(QStringLiteral("skandeer-rekening"));
            b().skiet(QStringLiteral("skandeer-qr"));
            b().druk(QStringLiteral("prent"));
            kiesLeer(v[QStringLiteral("qr")].toString());
        }
        // The store is checked before the route, because a route alone would not show that a bill
        // was taken in.
        b().wagTot([&] { return s().splitStore.guestBill().has_value(); }, QStringLiteral("the bill taken in"));
        // Two ways on are accepted: the join screen may show the table's card with a button to
        // continue, or the app may already be at the picks.
        b().wagTot(
            [&] { return nav().roete() == QLatin1String("sluitaan") || nav().roete() == QLatin1String("gas-kies"); },
            QStringLiteral("the join screen"));
        if (nav().roete() == QLatin1String("sluitaan")) {
            // Waits for the card, so that the picture and the press below meet a finished screen.
            b().vind(QStringLiteral("tafelKaart"));
            b().skiet(QStringLiteral("aangesluit"));
            b().druk(QStringLiteral("voortgaan"));
        }
        wagRoete(QStringLiteral("gas-kies"));
        const TableBill &bill = *s().splitStore.guestBill();
        return {{QStringLiteral("kode"), bill.sessionId}, {QStringLiteral("items"), items(bill)}};
    }

    // On a pick screen: each line by its id; `stuks` gives units of a line with several.
    void kies(const QJsonArray &keuses)
    {
        for (const auto &k : keuses) {
            const QJsonObject o = k.toObject();
            // Rows are named by the id of the line and not by its place: id 3 is found as "ry3",
            // in whatever order the lines stand.
            QQuickItem *ry = b().vind(QStringLiteral("ry%1").arg(o[QStringLiteral("id")].toInt()));
            // This is a toggle, so a line that is already picked would be unpicked; give each id
            // once, for a line not yet chosen.
            b().druk(b().vind(QStringLiteral("wissel"), ry));
            // Comes after the toggle, and vind() waits for the chooser to show inside this row.
            if (o.contains(QStringLiteral("stuks")))
                b().sein(b().vind(QStringLiteral("stuksKieser"), ry), "change", o[QStringLiteral("stuks")].toInt());
        }
    }

    QJsonObject gasKies(const QJsonObject &v)
    {
        // The name field is optional here, so its absence is no error.
        if (QQuickItem *naam = b().vindDalk(QStringLiteral("naam")))
            b().tik(naam, v[QStringLiteral("naam")].toString());
        kies(v[QStringLiteral("keuses")].toArray());
        b().skiet(QStringLiteral("gekies"));
        // Read before the press below, which leaves this screen.
        const QString telling = b().teks(QStringLiteral("telling"));
        // Taken before the press, so the delivery can't carry an earlier time than the sending.
        const qint64 gestuur = nou();
        b().druk(QStringLiteral("stuur"));
        wagRoete(QStringLiteral("gas-stuur"));
        b().skiet(QStringLiteral("gestuur"));
        return {{QStringLiteral("gestuur"), gestuur}, {QStringLiteral("telling"), telling}};
    }

    // Waits until the relay has taken what this side sent after `sedert`; when, and after
    // how many passes of this side's loop.
    QJsonObject wagAfgelewer(const QJsonObject &v)
    {
        // JSON numbers are doubles. Epoch milliseconds are far below 2^53, so the value comes back
        // exact.
        const qint64 sedert = qint64(v[QStringLiteral("sedert")].toDouble());
        // The flag alone could stem from an earlier message. The time shows that the change to
        // delivered happened at or after sedert.
        b().wagTot([&] { return m_afgelewer && m_afgelewerOp >= sedert; },
                   QStringLiteral("the relay to take the message"), 60000);
        return {{QStringLiteral("afgelewer"), m_afgelewerOp},
                {QStringLiteral("passe"), passeTussen(sedert, m_afgelewerOp)}};
    }

    // Waits, on the host table, for a guest's picks to arrive over the live table.
    QJsonObject gasheerWagKeuse(const QJsonObject &v)
    {
        const QString wie = v[QStringLiteral("persoon")].toString();
        const qint64 sedert = qint64(v[QStringLiteral("sedert")].toDouble());
        // Waits on the store, with nothing pressed on the host's side: the picks must come in
        // through the live loop.
        b().wagTot([&] { return s().splitStore.claimFor(wie).has_value(); }, QStringLiteral("the picks of ") + wie,
                   60000);
        // Taken before the pause and the picture, which would otherwise count as time on the way.
        const qint64 aangekom = nou();
        b().wag(100);
        b().skiet(QStringLiteral("keuse-ontvang"));
        // A copy, so the answer is built from one state even if a newer claim arrives.
        const Claim c = *s().splitStore.claimFor(wie);
        QJsonArray ids;
        for (qint32 i : c.itemIds)
            ids.append(i);
        // JSON keys are strings, so line id 3 with two units becomes "3": 2. A line has an entry
        // here when the claim holds a number of units for it.
        QJsonObject stuks;
        for (const auto &[id, n] : c.aantal)
            stuks.insert(QString::number(id), n);
        return {{QStringLiteral("aangekom"), aangekom},
                {QStringLiteral("passe"), passeTussen(sedert, aangekom)},
                {QStringLiteral("ids"), ids},
                {QStringLiteral("stuks"), stuks},
                {QStringLiteral("persone"), sigbareTekste(b().vind(QStringLiteral("persone"))).join(u'\n')}};
    }

    // "Kies vir iemand anders": a name typed, then that person's lines picked.
    QJsonObject gasheerKiesVir(const QJsonObject &v)
    {
        const QString wie = v[QStringLiteral("persoon")].toString();
        b().druk(QStringLiteral("kiesVirOop"));
        b().tik(b().vind(QStringLiteral("kiesVirVeld")), wie);
        b().druk(QStringLiteral("kiesVirBevestig"));
        // The name is part of the route: for Ben it is "kies-vir:Ben", which also proves that the
        // name was taken over as typed.
        wagRoete(QStringLiteral("kies-vir:") + wie);
        kies(v[QStringLiteral("keuses")].toArray());
        b().skiet(QStringLiteral("kies-vir"));
        // On this screen the button leads back to the host's table, where the counter read below
        // already includes the new person.
        b().druk(QStringLiteral("stuur"));
        wagRoete(QStringLiteral("tafel"));
        b().skiet(QStringLiteral("tafel-almal"));
        return {{QStringLiteral("teller"), b().teks(QStringLiteral("teller"))}};
    }

    // The result with a tip and rounding, then "Handel af" and its confirmation.
    QJsonObject gasheerAfhandel(const QJsonObject &v)
    {
        b().druk(QStringLiteral("uitslag"));
        wagRoete(QStringLiteral("uitslag"));
        // The choice buttons carry their value in their name, so a tipBp of 1000 presses
        // "tip1000". A value without a button makes the search fail.
        b().druk(QStringLiteral("tip%1").arg(v[QStringLiteral("tipBp")].toInt()));
        b().druk(QStringLiteral("rond%1").arg(v[QStringLiteral("rond")].toInt()));
        b().skiet(QStringLiteral("uitslag"));
        // Read before settling, while the totals are still on screen.
        const QString totale = sigbareTekste(b().vind(QStringLiteral("totale"))).join(u'\n');
        b().druk(QStringLiteral("afhandel"));
        // The dialog is no item, so the finders for items would miss it.
        QObject *dialoog = b().vindObjek(QStringLiteral("afhandelDialoog"));
        b().skiet(QStringLiteral("afhandel-vra"));
        const qint64 gestuur = nou();
        // Emits the dialog's own confirmation in place of a press on its button. The time was
        // taken just before, as the start from which the guest's side can measure.
        QMetaObject::invokeMethod(dialoog, "bevestigd");
        // Checks the kind of the route that matched, so the full route text need not be known
        // here.
        b().wagTot([&] { return nav().treffer().soort == roete::Soort::AFGEHANDEL; },
                   QStringLiteral("the settled screen"));
        b().skiet(QStringLiteral("afgehandel"));
        return {{QStringLiteral("gestuur"), gestuur}, {QStringLiteral("totale"), totale}};
    }

    // The guest's app takes in the settlement with no action; the history shows it.
    QJsonObject gasWagAfhandeling(const QJsonObject &v)
    {
        const qint64 sedert = qint64(v[QStringLiteral("sedert")].toDouble());
        // Copied out first: the history keeps the entry under this id, whatever becomes of the
        // bill during the wait. A guest bill must exist at this point.
        const QString sid = s().splitStore.guestBill()->sessionId;
        // Needs an entry that is marked as settled and also holds the settlement; the mark alone
        // would leave nothing to show.
        const auto afgehandel = [&] {
            const auto e = s().historyStore.get(inskrywing::gas(sid));
            return e && e->afgehandel && e->settled;
        };
        b().wagTot(afgehandel, QStringLiteral("the settlement"), 60000);
        // Stops the clock before the history is opened, since those screens have pauses of their
        // own.
        const qint64 aangekom = nou();
        b().wag(100);
        b().skiet(QStringLiteral("afhandeling-ontvang"));
        const QString eie = openGeskiedenis(inskrywing::gas(sid));
        return {{QStringLiteral("aangekom"), aangekom},
                {QStringLiteral("passe"), passeTussen(sedert, aangekom)},
                {QStringLiteral("eie"), eie}};
    }

    // Home, the history list, the table's card: its detail screen; the own amount shown.
    QString openGeskiedenis(const QString &sleutel)
    {
        // Starts from the home screen, whose header has the way to the history, so this works from
        // whichever screen the step before ended on.
        naTuis();
        b().sein(b().vind(QStringLiteral("kop")), "geskiedenis");
        wagRoete(QStringLiteral("geskiedenis"));
        b().skiet(QStringLiteral("geskiedenis"));
        QQuickItem *kaart = nullptr;
        b().wagTot(
            [&] {
                for (QQuickItem *i : b().sigbaar(nullptr)) {
                    // Compares the start of the class name, because Qt adds a suffix to the names
                    // of types defined in QML. The key then separates this table's card from the
                    // others.
                    if (QByteArray(i->metaObject()->className()).startsWith("GeskiedenisKaart")
                        && i->property("sleutel").toString() == sleutel) {
                        kaart = i;
                        return true;
                    }
                }
                return false;
            },
            QStringLiteral("the history card"));
        // Pressed right after the wait that found it, as the card belongs to the list and could be
        // rebuilt later.
        b().druk(kaart);
        b().wagTot([&] { return nav().roete() == QStringLiteral("geskiedenis:") + sleutel; },
                   QStringLiteral("the history detail (at %1)").arg(nav().roete()));
        b().wag(100);
        b().skiet(QStringLiteral("geskiedenis-detail"));
        // The card with the own amount is optional; without it the answer holds an empty text.
        QQuickItem *eie = b().vindDalk(QStringLiteral("eieKaart"));
        return eie ? sigbareTekste(eie).join(u'\n') : QString();
    }

    QJsonObject gasheerMerkBetaal(const QJsonObject &v)
    {
        // After settling, the host may have no bill left, and the id then comes from the step's
        // "kode".
        const QString sid = s().splitStore.hostBill() ? s().splitStore.hostBill()->sessionId
                                                      : v[QStringLiteral("kode")].toString();
        openGeskiedenis(inskrywing::gasheer(sid));
        const QString wie = v[QStringLiteral("persoon")].toString();
        QQuickItem *mense = b().vind(QStringLiteral("mense"));
        QQuickItem *ry = nullptr;
        // Searches below the people list, so rows on other parts of the screen can't match. The
        // object name marks an item as a row, and its "naam" property says whose it is.
        for (QQuickItem *i : b().sigbaar(mense)) {
            if (i->objectName().startsWith(QStringLiteral("persoon")) && i->property("naam").toString() == wie)
                ry = i;
        }
        if (!ry)
            throw Fout("no row for " + wie.toStdString());
        b().druk(ry);
        b().wagTot(
            [&] {
                // Read anew on each try, so the wait ends when the paid mark is in the history
                // store and not merely drawn on the screen.
                const auto e = s().historyStore.get(inskrywing::gasheer(sid));
                const auto p = e && e->settled ? e->settled->personNamed(wie) : std::nullopt;
                return p && p->paid;
            },
            QStringLiteral("the paid mark"));
        b().skiet(QStringLiteral("betaal-gemerk"));
        // Has nothing to report; the caller still adds "ok".
        return {};
    }

    // The history list's export, saved through the save dialog; the file's path.
    QJsonObject voerUit(const QJsonObject &)
    {
        naTuis();
        b().sein(b().vind(QStringLiteral("kop")), "geskiedenis");
        wagRoete(QStringLiteral("geskiedenis"));
        b().druk(QStringLiteral("voerUit"));
        // The share panel may come first; its save button then leads to the file dialog. Without
        // the panel, the dialog is expected directly.
        if (b().vindDalk(QStringLiteral("deelVel"))) {
            b().skiet(QStringLiteral("uitvoer"));
            b().druk(QStringLiteral("deelStoor"));
        }
        // The role in the name keeps the exports of host and guest apart.
        const QString pad = QDir(m_gids).filePath(QStringLiteral("uitvoer-%1.csv").arg(m_rol));
        // kiesLeer() waits for the dialog as well; waiting here too lets the picture show it
        // before it is filled in.
        b().wagTot([] { return ui::deel::LeerDialoog::instance()->oop(); }, QStringLiteral("the save question"));
        b().skiet(QStringLiteral("stoor-dialoog"));
        kiesLeer(pad);
        // The dialog closing does not prove that anything was written, so the file itself is the
        // sign.
        b().wagTot([&] { return QFile::exists(pad); }, QStringLiteral("the saved file"));
        return {{QStringLiteral("pad"), pad}};
    }

    // The sums of the settlement this side keeps, for the test to compare.
    QJsonObject kontroleer(const QJsonObject &v)
    {
        const bool gasheer = m_rol == QLatin1String("gasheer");
        // May hold no value, for instance on a settled host; the fields taken from the bill are
        // then 0 or empty, while the settlement still comes from the history.
        const auto &bill = gasheer ? s().splitStore.hostBill() : s().splitStore.guestBill();
        const QString sid = v[QStringLiteral("kode")].toString();
        const auto e = s().historyStore.get(gasheer ? inskrywing::gasheer(sid) : inskrywing::gas(sid));
        // Both are needed, because an entry can exist before its table is settled.
        if (!e || !e->settled)
            throw Fout("no settled history entry");
        // dele adds the shares of each line, totale what each person pays. Lines of 6000, 2500 and
        // -754 add 7746 to dele; a person with a total of 10500 adds that to totale, tip included.
        qint64 dele = 0, totale = 0;
        QJsonObject mense;
        for (const SettledPerson &p : e->settled->people) {
            for (const SettledLine &l : p.lines)
                dele += l.shareCents;
            totale += p.totalCents;
            // Keyed by name, so two people with the same name would leave one entry here, though
            // both count in the sums.
            mense.insert(p.name,
                         QJsonObject{{QStringLiteral("totaal"), p.totalCents}, {QStringLiteral("betaal"), p.paid}});
        }
        qint64 rekening = 0;
        // Adds the price of each line as it stands, without multiplying by its number of units.
        for (const BillItem &i : bill ? bill->items : QList<BillItem>{})
            rekening += i.cents;
        // Lists the id of each history entry, so a test can see a table that was stored twice or
        // under the wrong role.
        QJsonArray inskrywings;
        for (const HistoryEntry &h : s().historyStore.entries())
            inskrywings.append(h.id());
        return {{QStringLiteral("dele"), dele},
                {QStringLiteral("totale"), totale},
                {QStringLiteral("rekening"), rekening},
                {QStringLiteral("billCents"), e->settled->billCents},
                {QStringLiteral("eie"), e->myTotalCents},
                {QStringLiteral("eieTeks"), Money::format(e->myTotalCents, true)},
                {QStringLiteral("mense"), mense},
                {QStringLiteral("inskrywings"), inskrywings},
                {QStringLiteral("items"), bill ? items(*bill) : QJsonArray{}}};
    }

    // The order of these first four members matters, as they are built from top to bottom; on the
    // way out the driver goes before the app whose window it refers to.
    QString m_rol;
    QString m_gids;
    linux_host::LopendeApp m_app;
    Bestuurder m_bestuur;
    // End times of the live loop's passes, in epoch milliseconds and in the order they happened.
    QList<qint64> m_passe;
    // The last session id seen on a bill. It is kept when the bill goes, so delivery can still be
    // followed after settling.
    QString m_sessie;
    // The last known delivery state, kept to recognise the change from undelivered to delivered.
    bool m_afgelewer = false;
    // The time of that last change; 0 as long as nothing has been delivered.
    qint64 m_afgelewerOp = 0;
};

void antwoord(const QJsonObject &o)
{
    // Compact JSON has no line breaks, so an answer stays on one line, and the prefix lets the
    // reader tell it from other output.
    const QByteArray lyn = "E2E " + QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(lyn.constData(), 1, size_t(lyn.size()), stdout);
    // Standard output to a pipe is buffered; without the flush the test would wait for an answer
    // that is still held here.
    std::fflush(stdout);
}

} // namespace

int speelInstansie(int argc, char **argv, const QString &rol, const QString &oorsprong, const QString &skote)
{
    // Must be set before the application object is made, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    linux_host::noemApp();
    // Set before the instance is built, so the app starts with this origin. On failure the process
    // ends with code 2 and writes no answer line.
    if (!stelWebOorsprong(oorsprong)) {
        std::fprintf(stderr, "instance: %s is no web origin\n", qPrintable(oorsprong));
        return 2;
    }
    Instansie instansie(rol, skote);

    // One step at a time: the next line is read once the step before has answered.
    QSocketNotifier lees(0, QSocketNotifier::Read);
    QObject::connect(&lees, &QSocketNotifier::activated, &lees, [&] {
        // A step serves events in nested loops, in which this notifier could fire again and start
        // a second step inside the first. It stays off until the answer is out.
        lees.setEnabled(false);
        std::string lyn;
        // Blocks until a whole line is there; the end of the input closes the app. The sender must
        // wait for each answer before it writes again, since std::cin can buffer more than one
        // line and the notifier sees just what is still unread in the descriptor.
        if (!std::getline(std::cin, lyn)) {
            app.quit();
            return;
        }
        // Text that is not a JSON object gives an empty one, which doen() then answers as an
        // unknown step.
        const QJsonObject v = QJsonDocument::fromJson(QByteArray::fromStdString(lyn)).object();
        // Handled here and not in doen(), because it ends the event loop; the notifier is left
        // off, so nothing more is read.
        if (v[QStringLiteral("stap")].toString() == QLatin1String("einde")) {
            antwoord({{QStringLiteral("ok"), true}});
            app.quit();
            return;
        }
        QJsonObject uit;
        try {
            uit = instansie.doen(v);
            uit.insert(QStringLiteral("ok"), true);
        } catch (const std::exception &e) {
            // The picture can fail too; that error is dropped so that the first one, the cause, is
            // what gets reported.
            try {
                instansie.skietFout();
            } catch (const std::exception &) {
            }
            // Replaces the whole object, so a failed step reports no partial results.
            uit = {{QStringLiteral("ok"), false}, {QStringLiteral("fout"), QString::fromStdString(e.what())}};
        }
        antwoord(uit);
        lees.setEnabled(true);
    });
    // Sent before any step is read: it tells the test that the app is up and where its data folder
    // is. The loop started below then serves the app and the steps alike.
    antwoord({{QStringLiteral("ok"), true}, {QStringLiteral("gids"), linux_host::dataGids()}});
    return app.exec();
}

} // namespace brenvala::e2e
