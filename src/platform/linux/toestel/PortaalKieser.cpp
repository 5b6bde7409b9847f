/*
 * Turns one file question into an asynchronous exchange with the desktop portal: a method call
 * creates a request object, and the chosen file arrives later as a signal on it. A question is
 * open while m_klaar holds its callback; whatever ends the question empties m_klaar first, so a
 * late answer finds nothing to call. m_versoek is the object path listened to, and m_vraag tells
 * the reply to an older call from the current one. Without a bus connection, or on an error that
 * means no chooser, question and callback pass to the fallback.
 */
#include "platform/linux/toestel/PortaalKieser.h"

#include "platform/linux/Logboek.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

constexpr QLatin1String DIENS{"org.freedesktop.portal.Desktop"};
constexpr QLatin1String PAD{"/org/freedesktop/portal/desktop"};
constexpr QLatin1String KIESER{"org.freedesktop.portal.FileChooser"};
constexpr QLatin1String VERSOEK{"org.freedesktop.portal.Request"};

// One filter as the portal takes it, (sa(us)): its name and its patterns, each a glob (0).
struct PortaalFilter {
    QString naam;
    QList<QPair<uint, QString>> patrone;
};
using PortaalFilters = QList<PortaalFilter>;

QDBusArgument &operator<<(QDBusArgument &arg, const PortaalFilter &f)
{
    arg.beginStructure();
    arg << f.naam;
    // The element type is named up front so that even an empty list has a signature.
    arg.beginArray(qMetaTypeId<QPair<uint, QString>>());
    for (const auto &[soort, patroon] : f.patrone) {
        arg.beginStructure();
        arg << soort << patroon;
        arg.endStructure();
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

// Reads the fields in the order the writer puts them; registering the type with D-Bus needs both
// operators.
const QDBusArgument &operator>>(const QDBusArgument &arg, PortaalFilter &f)
{
    arg.beginStructure();
    arg >> f.naam;
    arg.beginArray();
    f.patrone.clear();
    while (!arg.atEnd()) {
        uint soort = 0;
        QString patroon;
        arg.beginStructure();
        arg >> soort >> patroon;
        arg.endStructure();
        f.patrone.append({soort, patroon});
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

} // namespace

// Has to stand outside the namespaces; QVariant::fromValue needs it for the options map.
Q_DECLARE_METATYPE(PortaalFilter)
Q_DECLARE_METATYPE(PortaalFilters)

namespace brenvala::linux_host {

namespace {

// The patterns in both letter cases: the portal's globs match case by case.
PortaalFilter filter(const ui::deel::LeerVraag &vraag)
{
    PortaalFilter f{vraag.filterNaam, {}};
    const QStringList patrone = vraag.patrone.isEmpty() ? QStringList{QStringLiteral("*")} : vraag.patrone;
    for (const QString &p : patrone) {
        f.patrone.append({0u, p.toLower()});
        // "*.png" gives "*.png" and "*.PNG"; "*" has no cases and goes in once.
        if (p.toUpper() != p.toLower())
            f.patrone.append({0u, p.toUpper()});
    }
    return f;
}

// A folder as the portal takes it: the path's bytes ending in NUL.
QByteArray gidsGrepe(const QString &gids)
{
    QByteArray uit = QFile::encodeName(gids);
    uit.append('\0');
    return uit;
}

// Errors that say no portal with a file chooser is there: the app's own dialog then.
bool geenPortaal(const QDBusError &fout)
{
    switch (fout.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::NoReply:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return true;
    // The portal is there but refused or failed: kies then ends the question as cancelled instead
    // of opening a second dialog.
    default:
        return false;
    }
}

} // namespace

// The fallback is held by reference and still used in the destructor, so it must outlive this
// object.
PortaalKieser::PortaalKieser(ui::deel::LeerKieser &terugval, QDBusConnection bus, QObject *parent)
    : QObject(parent), m_terugval(terugval), m_bus(std::move(bus))
{
    qRegisterMetaType<PortaalFilter>();
    qRegisterMetaType<PortaalFilters>();
    // Without these registrations the filters inside the options map could not be marshalled.
    qDBusRegisterMetaType<QPair<uint, QString>>();
    qDBusRegisterMetaType<PortaalFilter>();
    qDBusRegisterMetaType<PortaalFilters>();
}

PortaalKieser::~PortaalKieser()
{
    staak();
}

void PortaalKieser::kies(const ui::deel::LeerVraag &vraag, Antwoord klaar)
{
    // A question still open ends as cancelled.
    if (m_klaar) {
        // sluit needs m_versoek, which klaar clears, so it goes first. The parameter hides the
        // method of the same name, hence this->.
        sluit();
        this->klaar(std::nullopt);
    }
    if (!m_bus.isConnected()) {
        m_terugval.kies(vraag, std::move(klaar));
        return;
    }
    m_klaar = std::move(klaar);
    // sluit counts up too: if question 1 is replaced while open, sluit makes it 2 and the new
    // question is 3.
    const quint64 nommer = ++m_vraag;
    const bool stoor = vraag.soort == ui::deel::LeerVraag::Soort::Stoor;
    const QString teken = QStringLiteral("brenvala%1").arg(nommer);
    // The request's path is known before the call, so its answer cannot come unheard.
    QString afsender = m_bus.baseService().mid(1);
    // A bus name ":1.42" becomes "1_42", so question 3 is answered on
    // /org/freedesktop/portal/desktop/request/1_42/brenvala3.
    afsender.replace(u'.', u'_');
    volg(PAD + QStringLiteral("/request/") + afsender + u'/' + teken);

    const PortaalFilter f = filter(vraag);
    QVariantMap opsies{
        {QStringLiteral("handle_token"), teken},
        {QStringLiteral("modal"), true},
        {QStringLiteral("filters"), QVariant::fromValue(PortaalFilters{f})},
        {QStringLiteral("current_filter"), QVariant::fromValue(f)},
    };
    if (!vraag.aanvaar.isEmpty())
        opsies.insert(QStringLiteral("accept_label"), vraag.aanvaar);
    // For saving, the proposal is a file: "/home/x/a.png" splits into the name "a.png" and the
    // folder "/home/x". For opening, it is the folder itself. Paths go out absolute, since the
    // portal does not share this process's working folder.
    const QFileInfo voorstel(vraag.voorstel);
    if (stoor) {
        opsies.insert(QStringLiteral("current_name"), voorstel.fileName());
        opsies.insert(QStringLiteral("current_folder"), gidsGrepe(voorstel.absolutePath()));
    } else if (!vraag.voorstel.isEmpty()) {
        opsies.insert(QStringLiteral("current_folder"), gidsGrepe(voorstel.absoluteFilePath()));
    }
    QDBusMessage oproep = QDBusMessage::createMethodCall(
        DIENS, PAD, KIESER, stoor ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
    oproep << (m_venster ? m_venster() : QString()) << vraag.titel << opsies;
    // The reply carries only the request's path, not the choice; it may take up to ten minutes.
    auto *wag = new QDBusPendingCallWatcher(m_bus.asyncCall(oproep, 10 * 60 * 1000), this);
    connect(wag, &QDBusPendingCallWatcher::finished, this, [this, wag, nommer, vraag](QDBusPendingCallWatcher *) {
        wag->deleteLater();
        // The question was replaced or stopped, or its signal came before this reply.
        if (nommer != m_vraag || !m_klaar)
            return;
        const QDBusPendingReply<QDBusObjectPath> antwoord = *wag;
        if (antwoord.isError()) {
            qCDebug(lcPlatform) << "no desktop file chooser:" << antwoord.error().name();
            // Emptied before the callback is handed on, so that no question is open here while the
            // fallback has it.
            Antwoord k = std::move(m_klaar);
            m_klaar = nullptr;
            los();
            if (geenPortaal(antwoord.error()))
                m_terugval.kies(vraag, std::move(k));
            else
                k(std::nullopt);
            return;
        }
        // An older portal answers on a path of its own choosing.
        if (antwoord.value().path() != m_versoek)
            volg(antwoord.value().path());
    });
}

// Drops the old subscription first, so that one request at most is listened to.
void PortaalKieser::volg(const QString &pad)
{
    los();
    m_versoek = pad;
    m_bus.connect(DIENS, pad, VERSOEK, QStringLiteral("Response"), this, SLOT(antwoord(uint, QVariantMap)));
}

void PortaalKieser::los()
{
    if (m_versoek.isEmpty())
        return;
    // The arguments must match those of the connect in volg, or the subscription stays.
    m_bus.disconnect(DIENS, m_versoek, VERSOEK, QStringLiteral("Response"), this, SLOT(antwoord(uint, QVariantMap)));
    m_versoek.clear();
}

void PortaalKieser::antwoord(uint kode, const QVariantMap &uitslae)
{
    if (!m_klaar)
        return;
    // 0: chosen; 1: cancelled by the user; 2: ended some other way.
    std::optional<QString> pad;
    if (kode == 0) {
        const QStringList uris = uitslae.value(QStringLiteral("uris")).toStringList();
        const QUrl leer(uris.value(0));
        if (leer.isLocalFile() && !leer.toLocalFile().isEmpty())
            pad = leer.toLocalFile();
    }
    klaar(std::move(pad));
}

void PortaalKieser::klaar(std::optional<QString> pad)
{
    // The state is cleared before the call, so the callback may itself ask a new question.
    Antwoord k = std::move(m_klaar);
    m_klaar = nullptr;
    los();
    if (k)
        k(std::move(pad));
}

void PortaalKieser::sluit()
{
    // Makes the reply still under way stale. The callback and the subscription are left for the
    // caller to clear.
    ++m_vraag;
    if (!m_versoek.isEmpty())
        m_bus.asyncCall(QDBusMessage::createMethodCall(DIENS, m_versoek, VERSOEK, QStringLiteral("Close")));
}

void PortaalKieser::staak()
{
    // Comes before the check, because a question handed to the fallback leaves m_klaar empty here.
    m_terugval.staak();
    if (!m_klaar)
        return;
    // Dropped without being called: a stopped question gets no answer, not even a cancellation.
    m_klaar = nullptr;
    sluit();
    los();
}

} // namespace brenvala::linux_host
