/*
 * Asks the user for one line of text in a modal dialog over the main window.
 */
#include "dotaztextu.h"

#include "ui/modalni.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace results {

QString dotazTextu(const QString &titulek, const QString &vyzva, const QString &vychozi)
{
    // The dialog lives on the stack and owns its widgets, so the text has to be copied out before
    // the function returns.
    QDialog d(ui::ramecZprav().hlavniOkno);
    d.setObjectName(QStringLiteral("InputQuery"));
    d.setWindowTitle(titulek);
    auto *pole = new QLineEdit(vychozi, &d);
    pole->setObjectName(QStringLiteral("Edit"));
    auto *tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    tlacitka->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    tlacitka->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    auto *l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(vyzva, &d));
    l->addWidget(pole);
    l->addWidget(tlacitka);
    QObject::connect(tlacitka, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Cancelling gives back the default, so the caller cannot tell it from OK on an unchanged
    // text.
    return ui::ukazModalne(d) == QDialog::Accepted ? pole->text() : vychozi;
}

} // namespace results
