#pragma once
// A page of the filter editor: reads the sheet's filter into its controls when it comes to the
// front and writes them back when it is left or OK is pressed on it.
#include <QWidget>

namespace korvel {

struct FilterEdit;

class CFilterPage : public QWidget {
    Q_OBJECT
public:
    CFilterPage(FilterEdit& edit, QWidget* parent)
        : QWidget(parent)
        , edit_(edit)
    {}

    virtual int DialogId() const = 0;
    virtual int HelpContext() const = 0;
    virtual void ShowFilter() = 0;
    virtual void StoreFilter() = 0;

protected:
    FilterEdit& edit_;
};

}  // namespace korvel
