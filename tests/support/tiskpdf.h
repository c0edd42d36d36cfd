#pragma once

#include "datovysoubor.h"

#include "ui/tiskarna.h"

#include <QPrinter>
#include <QRegularExpression>

#include <memory>

// Printing into a PDF file in place of the system's printer.
namespace zkouska {

// Every printer asked for while it lives writes into the file cesta.
class TiskDoPdf
{
public:
    explicit TiskDoPdf(QString cesta)
        : cesta_(std::move(cesta))
    {
        ui::nastavZdrojTiskaren([this] {
            auto t = std::make_unique<QPrinter>(QPrinter::HighResolution);
            t->setOutputFormat(QPrinter::PdfFormat);
            t->setOutputFileName(cesta_);
            return t;
        });
    }
    ~TiskDoPdf() { ui::nastavZdrojTiskaren({}); }
    TiskDoPdf(const TiskDoPdf &) = delete;
    TiskDoPdf &operator=(const TiskDoPdf &) = delete;

private:
    QString cesta_;
};

// Pages of a PDF file.
inline int stranPdf(const QString &cesta)
{
    static const QRegularExpression stranka(QStringLiteral("/Type\\s*/Page(?!s)"));
    QRegularExpressionMatchIterator i = stranka.globalMatch(QString::fromLatin1(obsah(cesta)));
    int n = 0;
    for (; i.hasNext(); i.next())
        ++n;
    return n;
}

} // namespace zkouska
