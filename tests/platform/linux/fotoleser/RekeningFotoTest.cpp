// South-African bills printed and photographed as a phone takes them, read end to end:
// the rows come out level, perspective and turns are undone, the block reading stands in
// where the recogniser's own layout blanks the print, small soft photos read, and the
// whole generated set keeps to its floor.
#include "platform/linux/fotoleser/Lees.h"
#include "platform/linux/fotoleser/Telling.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include "Vloer.h"
#include "rekeninge/Stel.h"

#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace brenvala;
using namespace brenvala::linux_host;
using namespace brenvala::linux_host::fotoleser;
namespace rekeninge = brenvala::test::rekeninge;

namespace {

// One recogniser for the file's tests (its models take a while to load), gone when the
// tests end: Tesseract's own cache of word lists is a static that must outlive it.
class EenHerkenner : public ::testing::Environment
{
public:
    static TesseractHerkenner &herkenner()
    {
        if (!s_herkenner)
            s_herkenner = std::make_unique<TesseractHerkenner>();
        return *s_herkenner;
    }
    void TearDown() override { s_herkenner.reset(); }

private:
    static inline std::unique_ptr<TesseractHerkenner> s_herkenner;
};

[[maybe_unused]] ::testing::Environment *const omgewing = ::testing::AddGlobalTestEnvironment(new EenHerkenner);

TesseractHerkenner &herkenner()
{
    return EenHerkenner::herkenner();
}

// The photo as the reader gets it from the file: the camera's JPEG, decoded.
QImage foto(const rekeninge::Rekening &r, const rekeninge::Opname &o)
{
    return leesData(rekeninge::fotografeer(rekeninge::druk(r), o));
}

Waarheid waarheid(const rekeninge::Rekening &r)
{
    rekeninge::Geval g;
    g.rekening = r;
    return leesWaarheid(rekeninge::waarheid(g));
}

// The first bill of the generator with a plain zero, at least `items` lines, and print
// of at most `selH` dots.
rekeninge::Rekening rekening(qsizetype items, int selH = 24)
{
    for (quint32 saad = 1;; ++saad) {
        rekeninge::Rekening r = rekeninge::maakRekening(saad);
        if (!r.drukker.kolNul && r.items.size() >= items && r.drukker.kolomme() <= 48 && r.drukker.selH <= selH)
            return r;
    }
}

// Read with no time limit: what is measured here is how well, whatever else the machine
// runs (the budget has tests of its own).
QList<OcrLine> lyne(const QImage &beeld)
{
    return herkenFoto(Foto(beeld), herkenner(), {}, Begroting(Begroting::ONBEPERK));
}

Punte lees(const QImage &beeld, const Waarheid &w)
{
    return beoordeel(ReceiptParser::parse(lyne(beeld)), w);
}

} // namespace

// Turned 7° on the table, every printed line comes back as level boxes of one line's
// height, and each name shares its row with its own amount, not the next line's.
TEST(RekeningFoto, GedraaideRekeningLeesInVlakRye)
{
    const rekeninge::Rekening r = rekening(8);
    rekeninge::Opname o;
    o.foto = QSize(2250, 3000);
    o.draai = 7;
    o.naby = 0.7;
    o.geraas = 3;
    const QList<OcrLine> gelees = lyne(foto(r, o));
    ASSERT_GE(gelees.size(), r.items.size());
    std::vector<int> hoogtes;
    for (const OcrLine &l : gelees)
        hoogtes.push_back(l.height());
    std::nth_element(hoogtes.begin(), hoogtes.begin() + std::ptrdiff_t(hoogtes.size() / 2), hoogtes.end());
    const int gewoon = hoogtes[hoogtes.size() / 2];
    for (const OcrLine &l : gelees) {
        SCOPED_TRACE(l.text.toStdString());
        // Double-height totals aside, no box spans two lines.
        EXPECT_LT(l.height(), 2.2 * gewoon);
    }
    const Waarheid w = waarheid(r);
    const Punte p = beoordeel(ReceiptParser::parse(gelees), w);
    SCOPED_TRACE(ReceiptParser::groupRows(gelees).join(QLatin1Char('\n')).toStdString());
    EXPECT_GE(p.pare, w.items.size() - 1);
    EXPECT_TRUE(p.totaal);
}

// A photo taken at an angle (top farther away, one side nearer) and turned reads as the
// same bill photographed flat.
TEST(RekeningFoto, PerspektiefLeesSoosPlat)
{
    const rekeninge::Rekening r = rekening(8);
    rekeninge::Opname plat;
    plat.foto = QSize(2250, 3000);
    plat.naby = 0.8;
    plat.geraas = 3;
    rekeninge::Opname skuins = plat;
    skuins.kantel = 0.8;
    skuins.sykantel = -0.5;
    skuins.draai = -3;
    const auto platLees = ReceiptParser::parse(lyne(foto(r, plat)));
    const auto skuinsLees = ReceiptParser::parse(lyne(foto(r, skuins)));
    ASSERT_GE(platLees.items.size(), r.items.size() - 1);
    ASSERT_EQ(skuinsLees.items.size(), platLees.items.size());
    for (qsizetype i = 0; i < platLees.items.size(); ++i) {
        SCOPED_TRACE(platLees.items[i].name.toStdString());
        EXPECT_EQ(skuinsLees.items[i].cents, platLees.items[i].cents);
        EXPECT_EQ(skuinsLees.items[i].qty, platLees.items[i].qty);
        EXPECT_TRUE(naamGelyk(skuinsLees.items[i].name, platLees.items[i].name))
            << skuinsLees.items[i].name.toStdString();
    }
    EXPECT_EQ(skuinsLees.totalCents, platLees.totalCents);
}

// A photo of the set on which the recogniser's automatic layout makes nothing of the
// print (it takes the slip for a picture and the amounts for another column): read as
// one block of lines it gives the bill.
TEST(RekeningFoto, BlokLeesWaarOutomatieseUitlegNiksGee)
{
    const rekeninge::Geval g = rekeninge::geval(27);
    const QImage beeld = foto(g.rekening, g.opname);
    const Voorbereid v = voorberei(beeld);
    const auto outomaties = ReceiptParser::parse(
        lyneVan(herkenner().herken(v.grys, {Bladuitleg::Outomaties, Tekenstel::Alles, {}})));
    EXPECT_LE(outomaties.items.size(), 1);
    const Waarheid w = waarheid(g.rekening);
    EXPECT_GE(lees(beeld, w).bedrae, w.items.size() * 9 / 10);
}

// A small, soft photo: 1200 × 1600, the whole slip of the small font with the table
// around it, a little blurred; its print, under 20 pixels high, is enlarged and read.
TEST(RekeningFoto, KleinVaagFotoWordVergrootEnGelees)
{
    const rekeninge::Rekening r = rekening(8, 17);
    rekeninge::Opname o;
    o.foto = QSize(1200, 1600);
    o.naby = 0;
    o.vaag = 1.0;
    o.geraas = 5;
    o.kwaliteit = 75;
    o.draai = 2;
    const QImage beeld = foto(r, o);
    const Voorbereid v = voorberei(beeld);
    ASSERT_GT(v.druk.hoogte, 0);
    EXPECT_LT(v.druk.hoogte, 20);
    EXPECT_GT(v.hoogte / v.druk.hoogte, 1.5);
    const Waarheid w = waarheid(r);
    const Punte p = lees(beeld, w);
    EXPECT_GE(p.bedrae, w.items.size() * 8 / 10);
}

// Saved turned a quarter or upside down, with no tag to say so: read like the photo
// the right way up.
TEST(RekeningFoto, GedraaideFotoSonderMerkWordRegopGelees)
{
    const rekeninge::Rekening r = rekening(8);
    rekeninge::Opname o;
    o.foto = QSize(1536, 2048);
    o.naby = 0.8;
    o.geraas = 3;
    const QImage regop = foto(r, o);
    const Waarheid w = waarheid(r);
    const qsizetype verwag = lees(regop, w).bedrae;
    ASSERT_GE(verwag, w.items.size() - 1);
    for (const int draai : {90, 180, 270}) {
        SCOPED_TRACE(draai);
        EXPECT_GE(lees(regop.transformed(QTransform().rotate(draai)), w).bedrae, verwag - 1);
    }
}

// The generated set (bills in both languages, 1200 × 1600 to 3000 × 4000, turned up to
// 8°, in perspective, shadow, blur, grain, fading and crumples): the reader keeps to the
// share of what the parser makes of the printed lines themselves that it reached.
TEST(RekeningFoto, DieStelHaalDieVloer)
{
    QList<Geval> gevalle;
    for (int i = 0; i < rekeninge::STEL_GROOTTE; ++i) {
        const rekeninge::Geval g = rekeninge::geval(i);
        // Printed and photographed by the thread that reads it.
        gevalle.append(Geval{g.naam,
                             {},
                             {},
                             [g] { return rekeninge::fotografeer(rekeninge::druk(g.rekening), g.opname); },
                             leesWaarheid(rekeninge::waarheid(g))});
    }
    const Telling t = tel(
        gevalle, [] { return std::make_unique<TesseractHerkenner>(); }, test::vloerOpstel());
    SCOPED_TRACE(verslag(t).toStdString());
    ASSERT_EQ(t.plafon.bonne, rekeninge::STEL_GROOTTE);
    EXPECT_GE(t.leserMetLyne.bedrae * 100, t.plafon.bedrae * 93);
    EXPECT_GE(t.leserMetLyne.totaal * 100, t.plafon.totaal * 85);
    EXPECT_GE(t.leserMetLyne.bedrae, 335);
    EXPECT_GE(t.leserMetLyne.pare, 280);
    EXPECT_GE(t.leserMetLyne.totaal, 20);
}
