/*
 * Runs pdftotext on a PDF and turns its bounding-box markup into a page size and a list of words,
 * with a flag telling a failed run from an empty page.
 */
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>

#include <vector>

// The words of a PDF's first page with their boxes (points), as pdftotext -bbox places them.
namespace zkouska {

struct SlovoPdf {
    QString text;
    QRectF ram;
};

struct TextPdf {
    bool precteno = false;   // pdftotext ran and gave a page
    QSizeF stranka;
    std::vector<SlovoPdf> slova;
};

inline TextPdf textPdf(const QString &cesta)
{
    TextPdf t;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return t;
    QProcess p;
    p.start(program, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), cesta, QStringLiteral("-")});
    // A timeout after 30 seconds, a failed start or a nonzero exit code leaves precteno false.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return t;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression strana(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    // Coordinates may be negative, as a word can reach past the page's edge.
    static const QRegularExpression slovo(QStringLiteral(
        "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    const auto s = strana.match(html);
    if (!s.hasMatch())
        return t;
    // Set before the words are read, so a page without text gives true and an empty slova.
    t.precteno = true;
    t.stranka = QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble());
    for (auto i = slovo.globalMatch(html); i.hasNext();) {
        const auto m = i.next();
        // Built from two corners: xMin 72 and xMax 100 give a width of 28.
        t.slova.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return t;
}

} // namespace zkouska
