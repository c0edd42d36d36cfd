/*
 * Builds a fixed-size dialog of centred labels over an OK button, everything in one vertical
 * layout. Sizes and font points pass through the same scaling function, and the dialog keeps no
 * state after construction.
 */
#include "taboutbox.h"

#include "ui/skala.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace entry {

namespace {

QLabel *popisek(const QString &text, int bodu, bool tucne, QWidget *rodic)
{
    auto *l = new QLabel(text, rodic);
    QFont f = l->font();
    // The point size is used as given, so callers must pass it already scaled.
    f.setPointSize(bodu);
    f.setBold(tucne);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    // With the dialog's width fixed, a longer translation wraps instead of being cut.
    l->setWordWrap(true);
    return l;
}

} // namespace

TAboutBox::TAboutBox(int skala, const QImage &ikonaProgramu, QWidget *rodic)
    : QDialog(rodic)
{
    const auto s = [skala](int n) { return ui::skaluj(n, skala); };
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Vývojáři"));
    setFixedSize(s(447), s(547));

    auto *ikona = new QLabel(this);
    ikona->setObjectName(QStringLiteral("ProgramIcon"));
    // The image goes in unscaled, unlike the other measures here, so a caller wanting a larger
    // icon must supply a larger image.
    ikona->setPixmap(QPixmap::fromImage(ikonaProgramu));
    ikona->setAlignment(Qt::AlignCenter);

    auto *nazev = popisek(QStringLiteral("Helvarek"), s(20), true, this);
    nazev->setObjectName(QStringLiteral("ProductName"));
    auto *podtitul = popisek(tr("Zákresy sluneční fotosféry"), s(12), false, this);
    auto *verze = popisek(tr("Verze %1").arg(QString::fromLatin1(HELVAREK_VERZE)), s(9), false, this);
    verze->setObjectName(QStringLiteral("Version"));
    auto *autori = popisek(tr("Program Helvarek napsali a udržují jeho vývojáři\n"
                                          "pro sluneční pozorovací program hvězdárny.\n\n"
                                          "Zákresy, indexy aktivity, grafy, synoptické mapy\n"
                                          "a zprávy pro datová centra."),
                           s(9), false, this);
    autori->setObjectName(QStringLiteral("Comments"));
    autori->setFrameShape(QFrame::StyledPanel);
    autori->setMargin(s(10));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // Enter closes the dialog as a click on OK does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *vse = new QVBoxLayout(this);
    vse->setContentsMargins(s(20), s(20), s(20), s(20));
    vse->addWidget(ikona);
    vse->addWidget(nazev);
    vse->addWidget(podtitul);
    vse->addWidget(verze);
    vse->addSpacing(s(10));
    // This is the only stretch factor in the layout, so the framed text takes the height that the
    // other widgets leave.
    vse->addWidget(autori, 1);
    vse->addSpacing(s(10));
    vse->addWidget(ok, 0, Qt::AlignHCenter);
}

} // namespace entry
