#include "Outputs.h"
#include "RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <cmath>
#include <stdexcept>

namespace res {
namespace {

// Qt's layout has no "keep with next": a heading that lands in the last lines of a page is sent
// to the next one, so that it stands above its text. One heading at a time, from the top, since
// each move shifts the ones after it.
void layOutKeepingHeadings(QTextDocument& text, const Document& doc) {
    TextStyle style;
    for (;;) {
        fillTextDocument(text, doc, 0, doc.blocks.size(), style);
        const double page = text.pageSize().height();
        int ordinal = 0;
        bool moved = false;
        for (QTextBlock b = text.begin(); b.isValid() && !moved; b = b.next()) {
            if (b.blockFormat().headingLevel() == 0) continue;
            const double top = text.documentLayout()->blockBoundingRect(b).top();
            if (std::fmod(top, page) > page * 0.88 && !style.breakBeforeHeading.count(ordinal)) {
                style.breakBeforeHeading.insert(ordinal);
                moved = true;
            }
            ++ordinal;
        }
        if (!moved) return;
    }
}

}  // namespace

void writeDocumentPdf(const Document& doc, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    writer.setTitle(doc.title());
    writer.setCreator(QStringLiteral("Kinetra"));

    const double mm = writer.resolution() / 25.4;
    const QRectF page(0, 0, writer.width(), writer.height());
    const QRectF body = page.adjusted(20 * mm, 18 * mm, -20 * mm, -22 * mm);

    QTextDocument text;
    text.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    text.documentLayout()->setPaintDevice(&writer);
    text.setPageSize(body.size());
    text.setDocumentMargin(0);
    layOutKeepingHeadings(text, doc);
    const int pages = text.pageCount();

    QPainter p;
    if (!p.begin(&writer)) throw std::runtime_error("cannot write " + path.toStdString());
    QFont footer(QStringLiteral("Liberation Sans"), 8);
    for (int n = 0; n < pages; ++n) {
        if (n > 0) writer.newPage();
        p.save();
        p.translate(body.left(), body.top() - n * body.height());
        // One device pixel short of the page's end: a picture that opens the next page starts
        // exactly there and would leave a hairline at the foot of this one.
        text.drawContents(&p, QRectF(0, n * body.height(), body.width(), body.height() - 1));
        p.restore();
        const double y = page.bottom() - 14 * mm;
        p.setPen(QPen(QColor(120, 140, 180), 0.3 * mm));
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
        p.setFont(footer);
        p.setPen(QColor(70, 80, 110));
        const QRectF line(body.left(), y + 1.5 * mm, body.width(), 6 * mm);
        p.drawText(line, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Kinetra · ") + doc.title());
        p.drawText(line, Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1 / %2").arg(n + 1).arg(pages));
    }
    p.end();
}

}  // namespace res
