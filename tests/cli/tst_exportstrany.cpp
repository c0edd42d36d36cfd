// helvarek-export's printed pages are the windows' pages: the same page routine, lines and
// selectable text in the PDF.
#include "../support/datovysoubor.h"
#include "../support/spusteni.h"
#include "../support/textpdf.h"

#include "data/recordstore.h"
#include "drawing/geometrie.h"
#include "drawing/obrazokna.h"
#include "drawing/serie.h"
#include "drawing/zakres.h"
#include "graphs/obrazkygrafu.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class TestExportStrany : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renderPdfJeVytistenaStrana();
};

// The PDF of render is the drawing window's printed page (drawing::kresliStranu, as "Tisk"
// paints it): the same words in the same places, no picture inside.
void TestExportStrany::renderPdfJeVytistenaStrana()
{
    QTemporaryDir dir;
    data::TZaznam z = zkouska::zaznam("02.03.2024");
    // Indexes start at 1, so pocfakuli = 1 goes with fakule(1), and the loop stores the points
    // (60, 45), (120, 50), (180, 55) and (240, 60).
    z.pocfakuli = 1;
    for (int j = 1; j <= 4; ++j)
        z.fakule(1).vrchol(j) = data::zakodujVrchol(60 * j, 40 + 5 * j);
    QVERIFY(zkouska::zapis(dir.filePath(QStringLiteral("datax.dat")), {z}));
    const QString cesta = dir.filePath(QStringLiteral("den.pdf"));
    const zkouska::Beh b = zkouska::spust({QStringLiteral("render"), dir.path(), QStringLiteral("02.03.2024"), QStringLiteral("--out"), cesta});
    QVERIFY2(b.konec == 0, qPrintable(b.err));
    QVERIFY(!zkouska::obsah(cesta).contains("/Subtype /Image"));
    const zkouska::TextPdf t = zkouska::textPdf(cesta);
    // Without pdftotext there are no words to compare, so the test skips here; the exit code and
    // the absence of an image are already checked by then.
    if (!t.precteno)
        QSKIP("pdftotext (poppler-utils) is not installed");

    data::RecordStore store;
    store.nacti(dir.path(), QDate(2026, 12, 31));
    drawing::VolbyKresby v;
    v.meritko = drawing::meritko(800, false);
    v.tisk = true;
    const QString okno = dir.filePath(QStringLiteral("okno.pdf"));
    {
        // The block makes the painter end before the writer is destroyed, so okno.pdf is complete
        // when textPdf reads it. Resolution and page size are set before the painter starts,
        // because pdf.width() and pdf.height() follow from them.
        QPdfWriter pdf(okno);
        pdf.setResolution(graphs::rozliseniTisku);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&pdf);
        const QSize klient(800 + drawing::orezVpravo, drawing::naPixely(680, v.meritko));
        drawing::kresliStranu(p, store.zaznam(1), v, klient, QSize(pdf.width(), pdf.height()));
    }
    const zkouska::TextPdf o = zkouska::textPdf(okno);
    // Two pages without text would compare equal, so a minimum number of words is asked for first.
    QVERIFY(t.slova.size() > 10);
    // A failed QCOMPARE leaves the function, so the loop can index both lists by the size of one.
    QCOMPARE(t.slova.size(), o.slova.size());
    for (size_t i = 0; i < t.slova.size(); ++i) {
        QCOMPARE(t.slova[i].text, o.slova[i].text);
        QCOMPARE(t.slova[i].ram, o.slova[i].ram);
        QVERIFY(QRectF(QPointF(0, 0), t.stranka).contains(t.slova[i].ram));
    }
    QVERIFY(std::any_of(t.slova.begin(), t.slova.end(), [](const auto &w) { return w.text == QStringLiteral("02.03.2024"); }));
}

// Drawing text with QPainter needs a GUI application object, which QTEST_MAIN creates in a build
// with Qt Gui.
QTEST_MAIN(TestExportStrany)
#include "tst_exportstrany.moc"
