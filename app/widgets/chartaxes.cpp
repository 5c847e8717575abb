#include "app/widgets/chartaxes.h"

#include <QFontMetricsF>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

// Besides its text, the chart gives every tick label a text margin and keeps a spacing to the next one; between
// neighbouring labels some clear space keeps them apart to the eye.
constexpr qreal kLabelPadding = 10;
constexpr qreal kLabelGap = 4;
// What the chart takes from a vertical axis label's share of the plot height (at most 7 px, found by trial).
constexpr qreal kVerticalLabelPadding = 7;

// A tick value as the axis prints it with its label format.
QString TickLabel(const QString &format, double value)
{
    const QByteArray f = format.toLatin1();
    if (f.isEmpty())
        return QString::number(value);
    switch (f.back()) {
    case 'd':
    case 'i':
        return QString::asprintf(f.constData(), int(std::lround(value)));
    case 'f':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        return QString::asprintf(f.constData(), value);
    default:
        return QString::number(value);
    }
}

void FitTickLabels(const QChart *chart, QValueAxis *axis)
{
    const int steps = axis->tickCount() - 1;
    const QRectF plot = chart->plotArea();
    if (steps < 1 || plot.isEmpty() || !(axis->max() > axis->min()))
        return;
    const double grid = (axis->max() - axis->min()) / steps;
    const QFontMetricsF metrics(axis->labelsFont());
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    // A label needs its width along a horizontal axis, its height along a vertical one.
    qreal extent = metrics.height();
    if (horizontal) {
        extent = 0;
        for (int i = 0; i <= steps; ++i) {
            const QString label = TickLabel(axis->labelFormat(), axis->min() + i * grid);
            extent = std::max(extent, metrics.horizontalAdvance(label));
        }
    }
    // The chart gives each label it draws an equal share of the axis (a horizontal axis at least the plot's width,
    // a vertical one from the plot's top down to the chart's bottom edge) and shortens a label that does not fit
    // its share; the labels must also stay apart along the plot.
    const qreal length = horizontal ? plot.width() : plot.height();
    const qreal shared = horizontal ? plot.width() : chart->size().height() - plot.top();
    const auto fits = [&](int every) {
        const int labels = steps / every + 1;
        return shared / labels >= extent + kLabelPadding && length * every / steps >= extent + kLabelGap;
    };
    int every = 1;
    while (every < steps && !fits(every))
        every *= 2;

    if (every == 1) {
        if (axis->tickType() != QValueAxis::TicksFixed)
            axis->setTickType(QValueAxis::TicksFixed);
        if (axis->minorTickCount() != 0)
            axis->setMinorTickCount(0);
        return;
    }
    const double interval = grid * every;
    // Each change lays the chart out again, which comes back here: only a different step is set.
    if (axis->tickType() == QValueAxis::TicksDynamic && axis->tickInterval() == interval &&
        axis->tickAnchor() == axis->min() && axis->minorTickCount() == every - 1)
        return;
    axis->setTickAnchor(axis->min());
    axis->setTickInterval(interval);
    axis->setMinorTickCount(every - 1);
    axis->setTickType(QValueAxis::TicksDynamic);
}

void FitTitles(QChartView *view)
{
    const QChart *chart = view->chart();
    const QRectF plot = chart->plotArea();
    if (!view->isVisible() || plot.isEmpty())
        return;
    qreal width = 0;
    qreal height = 0;
    for (const QAbstractAxis *axis : chart->axes()) {
        if (!axis->isVisible() || !axis->isTitleVisible() || axis->titleText().isEmpty())
            continue;
        // One average character covers the text margin the chart keeps at both ends of the title.
        const QFontMetricsF metrics(axis->titleFont());
        const qreal needed = metrics.horizontalAdvance(axis->titleText()) + metrics.averageCharWidth();
        if (axis->orientation() == Qt::Horizontal)
            width = std::max(width, needed - plot.width());
        else
            height = std::max(height, needed - plot.height());
    }
    // A vertical axis beside the plot needs its widest tick label and its title: where the chart squeezes them,
    // it shortens the labels.
    for (const QAbstractAxis *axis : chart->axes(Qt::Vertical)) {
        const auto *values = qobject_cast<const QValueAxis *>(axis);
        if (!values || !values->isVisible() || !values->labelsVisible() || values->tickCount() < 2)
            continue;
        const QFontMetricsF labels(values->labelsFont());
        qreal widest = 0;
        for (int i = 0; i < values->tickCount(); ++i) {
            const double value = values->min() + i * (values->max() - values->min()) / (values->tickCount() - 1);
            widest = std::max(widest, labels.horizontalAdvance(TickLabel(values->labelFormat(), value)));
        }
        const qreal title = values->isTitleVisible() && !values->titleText().isEmpty()
                                ? QFontMetricsF(values->titleFont()).height()
                                : 0;
        const qreal beside = chart->size().width() - plot.width();
        width = std::max(width, widest + kLabelPadding + title + 2 * labels.averageCharWidth() - beside);
        // The chart gives each label an equal share of the plot's height, less its padding, and shortens a label
        // whose line is taller than that.
        height = std::max(height, values->tickCount() * (labels.height() + kVerticalLabelPadding) - plot.height());
    }
    // What the chart has besides the plot (labels, titles, margins) stays: the plot gets the rest. The chart
    // takes the view's size.
    const QSizeF size = chart->size();
    if (width > 0)
        view->setMinimumWidth(std::max(view->minimumWidth(), int(std::ceil(size.width() + width))));
    if (height > 0)
        view->setMinimumHeight(std::max(view->minimumHeight(), int(std::ceil(size.height() + height))));
}

} // namespace

void LabelTicksThatFit(QChart *chart, QValueAxis *axis)
{
    const auto fit = [chart, axis] { FitTickLabels(chart, axis); };
    QObject::connect(chart, &QChart::plotAreaChanged, axis, fit);
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, fit);
    QObject::connect(axis, &QValueAxis::tickCountChanged, axis, fit);
    QObject::connect(axis, &QValueAxis::labelsFontChanged, axis, fit);
    fit();
}

void KeepAxisTitlesWhole(QChartView *view)
{
    QObject::connect(view->chart(), &QChart::plotAreaChanged, view, [view] { FitTitles(view); });
}
