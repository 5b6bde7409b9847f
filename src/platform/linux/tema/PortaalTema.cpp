/*
 * Passes the desktop's dark preference and text scale from the settings portal to TemaStaat, once
 * at construction and again whenever the portal signals a change. The constructor subscribes
 * before it reads, so that a change between the two is not missed. Both routes use isDonker and
 * letterskaal, which unwrap the value and turn an unusable one into light or 1.
 */
#include "platform/linux/tema/PortaalTema.h"

#include "ui/kit/TemaStaat.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusReply>

#include <cmath>

namespace brenvala::linux_host {

namespace {

constexpr QLatin1String DIENS{"org.freedesktop.portal.Desktop"};
constexpr QLatin1String PAD{"/org/freedesktop/portal/desktop"};
constexpr QLatin1String KOPPELVLAK{"org.freedesktop.portal.Settings"};
constexpr QLatin1String VOORKOMS{"org.freedesktop.appearance"};
constexpr QLatin1String GNOME{"org.gnome.desktop.interface"};

// Read wraps the value in one more variant than ReadOne; unwrap every layer.
QVariant oopgevou(QVariant waarde)
{
    // Four rounds bound the unwrapping however deep the value is nested; a plain value ends it in
    // the first.
    for (int i = 0; i < 4; ++i) {
        if (waarde.canConvert<QDBusVariant>() && waarde.metaType() == QMetaType::fromType<QDBusVariant>())
            waarde = waarde.value<QDBusVariant>().variant();
        else if (waarde.metaType() == QMetaType::fromType<QDBusArgument>()) {
            // QtDBus can hand over a variant that is still in its wire form; it has to be streamed
            // out before it can be looked into.
            QDBusVariant binne;
            waarde.value<QDBusArgument>() >> binne;
            waarde = binne.variant();
        } else
            break;
    }
    return waarde;
}

} // namespace

PortaalTema::PortaalTema(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // QtDBus finds the slot's argument types by name: QDBusVariant must be known first.
    qRegisterMetaType<QDBusVariant>();
    m_bus.connect(DIENS, PAD, KOPPELVLAK, QStringLiteral("SettingChanged"), this,
                  SLOT(verander(QString, QString, QDBusVariant)));
    auto *staat = ui::kit::TemaStaat::instance();
    staat->setStelselDonker(isDonker(lees(VOORKOMS, QStringLiteral("color-scheme"))));
    staat->setStelselLetterskaal(letterskaal(lees(GNOME, QStringLiteral("text-scaling-factor"))));
}

bool PortaalTema::isDonker(const QVariant &kleurskema)
{
    bool ok = false;
    const uint waarde = oopgevou(kleurskema).toUInt(&ok);
    return ok && waarde == 1;
}

double PortaalTema::letterskaal(const QVariant &faktor)
{
    bool ok = false;
    const double waarde = oopgevou(faktor).toDouble(&ok);
    return ok && std::isfinite(waarde) && waarde > 0 ? waarde : 1.0;
}

QVariant PortaalTema::lees(const QString &naamruimte, const QString &sleutel)
{
    QDBusMessage vraag = QDBusMessage::createMethodCall(DIENS, PAD, KOPPELVLAK, QStringLiteral("Read"));
    vraag << naamruimte << sleutel;
    // Blocks the calling thread for at most a second per setting, so up to two in the constructor.
    // A timeout or error gives an invalid QVariant, whose conversion fails, and so the default
    // applies.
    const QDBusMessage antwoord = m_bus.call(vraag, QDBus::Block, 1000);
    if (antwoord.type() != QDBusMessage::ReplyMessage || antwoord.arguments().isEmpty())
        return {};
    return antwoord.arguments().constFirst();
}

void PortaalTema::verander(const QString &naamruimte, const QString &sleutel, const QDBusVariant &waarde)
{
    auto *staat = ui::kit::TemaStaat::instance();
    // The signal covers all the portal's settings; others are ignored.
    if (naamruimte == VOORKOMS && sleutel == QLatin1String("color-scheme"))
        staat->setStelselDonker(isDonker(waarde.variant()));
    else if (naamruimte == GNOME && sleutel == QLatin1String("text-scaling-factor"))
        staat->setStelselLetterskaal(letterskaal(waarde.variant()));
}

} // namespace brenvala::linux_host
