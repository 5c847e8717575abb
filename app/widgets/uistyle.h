#pragma once
// The application's style: the platform's own, except that a group box gives its title the room the title's
// text takes. Fusion measures the title by its ink and then clips it there, which cuts the last letter of many
// titles by a pixel or two.

#include <QProxyStyle>

class CUiStyle : public QProxyStyle
{
public:
    CUiStyle() = default;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
};
