#include "widgets/picture_box.h"

#include <QPainter>

PictureBox::PictureBox(const QString& resource, QSize designSize, QWidget* parent)
    : QWidget(parent), renderer_(resource), designSize_(designSize)
{
    setMinimumSize(designSize / 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF picture = renderer_.defaultSize().isEmpty() ? QSizeF(designSize_)
                                                             : QSizeF(renderer_.defaultSize());
    const QSizeF fitted = picture.scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                        fitted);
    renderer_.render(&painter, target);
}
