/*
 * Widens a group box's title rectangle to the whole width the option's font metrics give its text,
 * mnemonic included, plus 2 pixels; every other sub-control keeps the base style's rectangle.
 */
#include "app/widgets/uistyle.h"

#include <QStyleOptionGroupBox>

QRect CUiStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                               const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
        return rect;
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (!box || box->text.isEmpty())
        return rect;
    const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width() + 2;
    // The rectangle only ever grows. For a centred title 60 wide that needs 63, the left edge
    // moves by -(3)/2 = -1 and the right by (3+1)/2 = 2, so the odd pixel goes to the right and
    // the width becomes 63.
    if (rect.width() < width) {
        // Grown away from the title's alignment, as the base style placed it.
        if (box->textAlignment & Qt::AlignRight)
            rect.setLeft(rect.right() + 1 - width);
        else if (box->textAlignment & Qt::AlignHCenter)
            rect.adjust(-(width - rect.width()) / 2, 0, (width - rect.width() + 1) / 2, 0);
        else
            rect.setWidth(width);
    }
    return rect;
}
