#pragma once
// Keeps what a chart draws along its axes whole: the chart shortens a tick label or axis title that does not fit
// its share of the axis to "...", and hides a label that runs into its neighbour.

namespace QtCharts {
class QChart;
class QChartView;
class QValueAxis;
} // namespace QtCharts

// Labels every tick of the axis while all its labels fit the plot area, else every second, fourth, ... tick with
// minor grid lines between, so that a grid line stays at every tick. Follows the plot area, the range, the tick
// count and the label font from now on; the tick count keeps counting the grid lines.
void LabelTicksThatFit(QtCharts::QChart *chart, QtCharts::QValueAxis *axis);

// Raises the view's minimum size, from now on, whenever an axis title of its chart is longer than the plot area
// beside it, so that the layout gives the plot the title's length. The minimum is never lowered again.
void KeepAxisTitlesWhole(QtCharts::QChartView *view);
