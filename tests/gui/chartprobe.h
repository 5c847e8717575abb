#pragma once
// Reads what a chart view draws along its axes: every visible tick label and axis title with its rectangle in the
// view. The chart lays itself out in later passes, so read it inside QTRY_ or after the events have run.

#include "app/helpers.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QTextDocument>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace chartprobe {

// The program's own application font for the guard's life: text widths are those the user sees.
struct ProgramFont {
    QFont saved = QApplication::font();
    ProgramFont() { QApplication::setFont(DefaultUiFont()); }
    ~ProgramFont() { QApplication::setFont(saved); }
    ProgramFont(const ProgramFont &) = delete;
    ProgramFont &operator=(const ProgramFont &) = delete;
};

struct DrawnText {
    QString text;
    QRectF rect; // the text's box in the view
};

inline QList<DrawnText> AxisTexts(const QtCharts::QChartView *view)
{
    QList<DrawnText> texts;
    for (const QGraphicsItem *item : view->scene()->items()) {
        const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        // The text's own box, without the margin its document keeps around it.
        const qreal margin = text->document()->documentMargin();
        const QRectF box = text->mapRectToScene(text->boundingRect().adjusted(margin, margin, -margin, -margin));
        texts.append({text->toPlainText(), view->mapFromScene(box).boundingRect()});
    }
    return texts;
}

inline QStringList Texts(const QList<DrawnText> &drawn)
{
    QStringList texts;
    for (const DrawnText &d : drawn)
        texts << d.text;
    return texts;
}

// Empty when no text is shortened to "...", each lies inside the view and clear of every other text along the
// same side of the plot; else what is wrong. (Where the sides meet, the chart centres the lowest left label and
// the first bottom label on the plot's corner: their boxes touch there, their digits do not.)
inline QString Problems(const QtCharts::QChartView *view, const QList<DrawnText> &drawn)
{
    const QtCharts::QChart *chart = view->chart();
    const QRectF plot = view->mapFromScene(chart->mapRectToScene(chart->plotArea())).boundingRect();
    const auto left = [&plot](const DrawnText &d) { return d.rect.right() <= plot.left() + 0.5; };
    QStringList problems;
    const QRectF inside = QRectF(view->rect());
    for (int i = 0; i < drawn.size(); ++i) {
        const DrawnText &d = drawn.at(i);
        if (d.text.contains(QLatin1String("...")))
            problems << QStringLiteral("\"%1\" shortened").arg(d.text);
        if (!inside.contains(d.rect))
            problems << QStringLiteral("\"%1\" outside the view").arg(d.text);
        for (int j = i + 1; j < drawn.size(); ++j) {
            if (left(d) == left(drawn.at(j)) && d.rect.intersects(drawn.at(j).rect))
                problems << QStringLiteral("\"%1\" runs into \"%2\"").arg(d.text, drawn.at(j).text);
        }
    }
    return problems.join(QLatin1String("; "));
}

} // namespace chartprobe
