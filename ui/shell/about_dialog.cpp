/*
 * Builds the About box: the drawn program picture beside the product name, version, notice, a note
 * and a grid of caption and value rows for the contact addresses, with a single OK button. The
 * values are LinkLabels, and those with a link open it through QDesktopServices on a left click.
 * The layout is fixed in size, and TranslateDialog runs last so that it finds every control that
 * carries an id.
 */
#include "ui/shell/about_dialog.h"

#include "core/platform/program_options.h"
#include "core/resources/dialog_ids.h"
#include "ui/shell/app_icon.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace korvel {

namespace {
// The vendor's addresses.
const char kWeb[] = "https://korvel.example";
const char kEmail[] = "support@korvel.example";
const char kPhone[] = "+1 555 0100";
const char kFax[] = "+1 555 0199";

const char kNotice[] =
    "Copyright \u00a9 The Korvel authors.\nCall accounting for office telephone exchanges.";
}  // namespace

LinkLabel::LinkLabel(const QString& text, const QString& link, QWidget* parent)
    : QLabel(text, parent)
    , link_(link)
{
    // Every label is blue. Only a label with a link is underlined and gets the hand cursor.
    const bool opensLink = !link.isEmpty();
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
    QFont f = font();
    f.setUnderline(opensLink);
    setFont(f);
    if (opensLink)
        setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A link opens only when the left button is released inside the label, so pressing and
    // dragging off cancels it. The event is passed on to QLabel in every case.
    if (OpensLink() && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(link_));
    QLabel::mouseReleaseEvent(event);
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    auto* picture = new QLabel(this);
    // The icon drawn at 64 pixels, kept at the top of its column.
    picture->setPixmap(AppPixmap(64));
    picture->setAlignment(Qt::AlignTop);

    QLabel* name = MakeLabel(kCtlAboutProductName, this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    auto* version =
        new QLabel(QStringLiteral("Version ") + QString::fromLatin1(kProgramVersion), this);
    auto* notice = new QLabel(QString::fromUtf8(kNotice), this);
    QLabel* note = MakeLabel(kCtlAboutNote, this);

    auto* addresses = new QGridLayout;
    addresses->setHorizontalSpacing(8);
    const struct {
        const char* caption;
        const char* value;
        int control;
        const char* linkScheme;  // null: no link
    } rows[] = {
        {"Web:", kWeb, kCtlAboutWeb, ""},
        {"E-mail:", kEmail, kCtlAboutEmail, "mailto:"},
        {"Phone:", kPhone, kCtlAboutPhone, nullptr},
        {"Fax:", kFax, kCtlAboutFax, nullptr},
    };
    int row = 0;
    for (const auto& r : rows) {
        addresses->addWidget(new QLabel(QString::fromLatin1(r.caption), this), row, 0);
        const QString text = QString::fromLatin1(r.value);
        // A scheme is put in front of the shown text to make the link. An empty scheme makes the
        // text itself the link, and a null one gives an empty link and so a plain label.
        const QString link = r.linkScheme ? QString::fromLatin1(r.linkScheme) + text : QString();
        auto* value = new LinkLabel(text, link, this);
        SetControlId(value, r.control);
        addresses->addWidget(value, row, 1);
        ++row;
    }
    // The value column takes the spare width.
    addresses->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addWidget(notice);
    text->addWidget(note);
    text->addSpacing(8);
    text->addLayout(addresses);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The box keeps the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Runs after every control exists, so that it can find each one by its id.
    TranslateDialog(kDlgAbout, this);
}

}  // namespace korvel
