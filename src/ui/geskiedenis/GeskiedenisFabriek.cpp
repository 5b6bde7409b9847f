/*
 * Creates the history models for a matched route and joins them to the shell. Each function takes
 * the shell's objects by reference from bronne.beheer, builds its model with ouer as the parent
 * and connects the model's signals. The models only report what the user asked for; the slots and
 * lambdas connected here turn that into navigation or a change to the history.
 */
#include "ui/geskiedenis/GeskiedenisFabriek.h"

#include "shell/AppBeheer.h"
#include "ui/geskiedenis/GeskiedenisDetailModel.h"
#include "ui/geskiedenis/GeskiedenisModel.h"
#include "ui/geskiedenis/KiesNaamModel.h"

namespace brenvala::ui::geskiedenis {

QObject *lysModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    auto *m = new GeskiedenisModel(bronne.history, bronne.toestel, ouer);
    QObject::connect(m, &GeskiedenisModel::terugGevra, &n, &Navigasie::terug);
    // n is also the context object, so the connection ends with it and the captured reference
    // isn't used afterwards.
    QObject::connect(m, &GeskiedenisModel::oopGevra, &n,
                     [&n](const QString &id) { n.push(roete::Soort::GESKIEDENIS_ITEM, id); });
    return m;
}

QObject *detailModel(const skerm::SkermBronne &bronne, const RoeteTreffer &roete, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    GeskiedenisRoetes &g = bronne.beheer.geskiedenis();
    auto *m = new GeskiedenisDetailModel(bronne.history, bronne.toestel, roete.argument, ouer);
    QObject::connect(m, &GeskiedenisDetailModel::terugGevra, &n, &Navigasie::terug);
    // A copy, because the lambdas run long after this call has returned and roete is only
    // borrowed. The model's signals don't carry the id, so it is added here.
    const QString id = roete.argument;
    QObject::connect(m, &GeskiedenisDetailModel::betaalGevra, &g, [&g, id](bool betaal) { g.eieBetaal(id, betaal); });
    QObject::connect(m, &GeskiedenisDetailModel::persoonGevra, &g,
                     [&g, id](const QString &naam) { g.persoonBetaal(id, naam); });
    QObject::connect(m, &GeskiedenisDetailModel::deelTeksGevra, &g, &GeskiedenisRoetes::deelGeskiedenis);
    QObject::connect(m, &GeskiedenisDetailModel::verwyderGevra, &g, [&g, id] { g.verwyderInskrywing(id); });
    return m;
}

QObject *kiesNaamModel(const skerm::SkermBronne &bronne, const RoeteTreffer &, QObject *ouer)
{
    Navigasie &n = bronne.beheer.navigasie();
    DialoogAntwoorde &antwoorde = bronne.beheer.antwoorde();
    auto *m = new KiesNaamModel(bronne.beheer.naamKeuse().rekening(), ouer);
    QObject::connect(m, &KiesNaamModel::terugGevra, &n, &Navigasie::terug);
    QObject::connect(m, &KiesNaamModel::gekies, &antwoorde, &DialoogAntwoorde::kiesNaam);
    return m;
}

} // namespace brenvala::ui::geskiedenis
