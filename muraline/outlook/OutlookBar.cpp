/*
 * Shows one page at a time under a caption, with a column of buttons below to switch between
 * pages. Clicks go through SetActivePage, which filters them, to Activate, which moves m_active,
 * the caption and the checked button. The new page is then either placed at once or slid up from
 * below, and PlaceActivePage finishes both ways by hiding the other pages. m_active is -1 while no
 * page can be shown.
 */
#include "outlook/OutlookBar.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int kSlideMilliseconds = 150;
constexpr int kPageImageSize = 24;

} // namespace

OutlookBar::OutlookBar(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_pageArea(new QWidget(this)),
      m_buttons(new QVBoxLayout), m_slide(new QVariantAnimation(this))
{
    m_caption->setObjectName(QStringLiteral("outlookCaption"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setContentsMargins(6, 4, 6, 4);
    m_pageArea->setObjectName(QStringLiteral("outlookPageArea"));
    // The page controls lie in no layout, so the filter has to pass on size changes of the area to
    // them.
    m_pageArea->installEventFilter(this);

    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_pageArea, 1);
    layout->addLayout(m_buttons);

    m_slide->setDuration(kSlideMilliseconds);
    // The value is the top of the incoming page, running from the height of the area down to 0.
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (QWidget* control = PageControl(m_active)) {
            control->move(0, value.toInt());
        }
    });
    connect(m_slide, &QVariantAnimation::finished, this, &OutlookBar::PlaceActivePage);
}

// AddPage looks up the icon once, so the images have to be set before the pages that use them are
// added.
void OutlookBar::SetPageImages(const QList<QIcon>& images)
{
    m_images = images;
}

int OutlookBar::AddPage(QWidget* control, const QString& caption, int image, bool detachable)
{
    const int index = PageCount();
    control->setParent(m_pageArea);
    // An explicit hide keeps the page from appearing along with the bar when its parent is shown.
    control->hide();

    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("outlookPageButton"));
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setIconSize(QSize(kPageImageSize, kPageImageSize));
    button->setToolTip(caption);
    if (image >= 0 && image < m_images.size()) {
        button->setIcon(m_images[image]);
    }
    // The page is appended below, so the captured index is its position in m_pages.
    connect(button, &QToolButton::clicked, this, [this, index] { SetActivePage(index); });
    m_buttons->addWidget(button);

    m_pages.push_back(Page{control, button, caption, detachable, true});
    // The page must already be in m_pages, because Activate looks up its control and caption
    // there.
    if (m_active < 0) {
        Activate(index, false);
    }
    return index;
}

QWidget* OutlookBar::PageControl(int index) const
{
    return index >= 0 && index < PageCount() ? m_pages[std::size_t(index)].control : nullptr;
}

QString OutlookBar::PageName(int index) const
{
    return index >= 0 && index < PageCount() ? m_pages[std::size_t(index)].caption : QString();
}

void OutlookBar::SetPageName(int index, const QString& name)
{
    if (index < 0 || index >= PageCount()) {
        return;
    }
    Page& page = m_pages[std::size_t(index)];
    page.caption = name;
    page.button->setText(name);
    page.button->setToolTip(name);
    if (index == m_active) {
        m_caption->setText(name);
    }
}

bool OutlookBar::IsPageDetachable(int index) const
{
    return index >= 0 && index < PageCount() && m_pages[std::size_t(index)].detachable;
}

void OutlookBar::ShowPage(int index, bool show)
{
    if (index < 0 || index >= PageCount()) {
        return;
    }
    Page& page = m_pages[std::size_t(index)];
    // The flag is cleared before FirstVisiblePage searches, or the page being hidden could be
    // chosen again. Hiding active page 0 of three visible pages activates page 1; with none left,
    // the index becomes -1.
    page.visible = show;
    page.button->setVisible(show);
    if (!show && index == m_active) {
        Activate(FirstVisiblePage(), false);
    } else if (show && m_active < 0) {
        Activate(index, false);
    }
}

bool OutlookBar::IsPageVisible(int index) const
{
    // Reads the stored flag, not the widget's state, since the control of an inactive page is
    // hidden although the page is available.
    return index >= 0 && index < PageCount() && m_pages[std::size_t(index)].visible;
}

void OutlookBar::SetActivePage(int index)
{
    // The visibility test also turns away an index out of range.
    if (IsPageVisible(index) && index != m_active) {
        Activate(index, m_animate);
    }
}

void OutlookBar::EnableAnimation(bool enable)
{
    m_animate = enable;
}

void OutlookBar::Activate(int index, bool animate)
{
    // A slide stopped midway does not emit finished; when another page follows, PlaceActivePage
    // later hides what the broken-off slide left showing.
    m_slide->stop();
    QWidget* previous = PageControl(m_active);
    m_active = index;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        // setChecked does not emit clicked, so the loop does not lead back into SetActivePage.
        m_pages[i].button->setChecked(int(i) == index);
    }
    QWidget* control = PageControl(index);
    m_caption->setText(PageName(index));
    if (control == nullptr) {
        if (previous != nullptr) {
            previous->hide();
        }
        emit ActivePageChanged(index);
        return;
    }
    control->setGeometry(m_pageArea->rect());
    control->show();
    control->raise();
    // A slide needs an old page to cover and an area with some height. The old page stays shown
    // beneath until the slide finishes.
    if (animate && previous != nullptr && m_pageArea->height() > 0) {
        control->move(0, m_pageArea->height());
        m_slide->setStartValue(m_pageArea->height());
        m_slide->setEndValue(0);
        m_slide->start();
    } else {
        PlaceActivePage();
    }
    // Sent when the slide starts, not when it ends.
    emit ActivePageChanged(index);
}

void OutlookBar::PlaceActivePage()
{
    for (int i = 0; i < PageCount(); ++i) {
        QWidget* control = m_pages[std::size_t(i)].control;
        if (i == m_active) {
            control->setGeometry(m_pageArea->rect());
        } else {
            control->hide();
        }
    }
}

int OutlookBar::FirstVisiblePage() const
{
    for (int i = 0; i < PageCount(); ++i) {
        if (m_pages[std::size_t(i)].visible) {
            return i;
        }
    }
    return -1;
}

void OutlookBar::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextMenuRequested(event->globalPos());
    // Accepting the event keeps it from going on to the parent widget.
    event->accept();
}

bool OutlookBar::eventFilter(QObject* watched, QEvent* event)
{
    // During a slide a resize is left alone, since placing the page would snap it to the top and
    // hide the old one. The finished signal places it later with the size the area has by then.
    if (watched == m_pageArea && event->type() == QEvent::Resize &&
        m_slide->state() == QAbstractAnimation::Stopped) {
        PlaceActivePage();
    }
    return QWidget::eventFilter(watched, event);
}
