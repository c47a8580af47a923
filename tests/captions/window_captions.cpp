// Prints the caption of every window class of the module map, one "caption" line each.
// A window made offscreen on a test database shows its title; one that takes its caption
// when it is opened (in a mode, for a table, from its caller) is opened as the program
// opens it, and all its captions are printed; a printed layout shows its preview title;
// an abstract base the titles of the windows made from it. Windows are made before the
// dialogs, each as its global instance, as the program opens a dialog from its window.
// scripts/module-map.py runs it and writes the captions into the README's map.
#include "WindowList.h"
#include "base/Mode.h"
#include "basic/Import.h"
#include "support/AppFixture.h"

#include <QDialog>
#include <cstdio>
#include <type_traits>
#include <vector>

namespace {

struct Made {
    QString cls;
    QStringList captions;
    QStringList bases;  // the classes it is made from, by name
};

void addOnce(QStringList& list, const QString& caption)
{
    if (!caption.isEmpty() && !list.contains(caption)) list << caption;
}

// A window made with what its constructor needs.
template <class T>
T* construct()
{
    if constexpr (std::is_constructible_v<T, const QString&>)
        return new T(QString());  // the backup file the password is asked for
    else if constexpr (std::is_constructible_v<T, const Report&>) {
        static Report report(QStringLiteral("captions"));
        return new T(report);
    } else
        return new T();
}

// The captions a window takes when it is opened the way its callers open it.
template <class T>
QStringList openedCaptions(T* w, Dialogs::Script& dialogs)
{
    QStringList out;
    if constexpr (std::is_same_v<T, TFdr1>) {
        for (const Import::Target& t : Import::targets()) {
            w->setTarget(t.table);
            addOnce(out, w->windowTitle());
        }
    } else if constexpr (std::is_same_v<T, TFcgmx1>) {
        for (Mode m : {Mode::Add, Mode::Edit}) {
            w->setup(Ftjcgd1, m, {});
            addOnce(out, w->windowTitle());
        }
    } else if constexpr (std::is_same_v<T, TFxgmx1>) {
        const std::pair<TFdocument*, DocKind> callers[] = {
            {Ftjctd1, DocKind::PurchaseReturn}, {Ftjxsd1, DocKind::Sales}, {Ftjxtd1, DocKind::SalesReturn}};
        for (const auto& [caller, kind] : callers) {
            w->setCaller(caller, kind);
            addOnce(out, w->windowTitle());
        }
    } else if constexpr (std::is_same_v<T, TFtjszxm1>) {
        dialogs.modal.push_back([&](QDialog* d) { addOnce(out, d->windowTitle()); });
        Fszxm1->xinClick();
    } else {
        for (Mode m : {Mode::Add, Mode::Edit}) {
            if constexpr (requires { w->openOn(nullptr, m); })
                w->openOn(nullptr, m);
            else if constexpr (requires { w->openOn(nullptr, modeText(m)); })
                w->openOn(nullptr, modeText(m));
            addOnce(out, w->windowTitle());
        }
    }
    return out;
}

class Maker {
public:
    explicit Maker(Dialogs::Script& dialogs) : dialogs_(dialogs) {}

    // Pass 0 makes the windows and layouts, pass 1 the dialogs.
    template <class T>
    void make(int pass, const char* name, QPointer<T>& global)
    {
        if constexpr (std::is_abstract_v<T>) {
            if (pass == 0) bases_ << QString::fromLatin1(name);
        } else {
            if (int(std::is_base_of_v<QDialog, T>) != pass) return;
            if (!global) {
                global = construct<T>();
                owned_.push_back(global.data());
            }
            QStringList captions;
            if constexpr (std::is_base_of_v<QWidget, T>) {
                addOnce(captions, global->windowTitle());
                if (captions.isEmpty()) captions = openedCaptions(global.data(), dialogs_);
            } else {
                addOnce(captions, global->reportTitle());
            }
            QStringList inherited;
            for (const QMetaObject* m = T::staticMetaObject.superClass(); m; m = m->superClass())
                inherited << QString::fromLatin1(m->className());
            made_.append({QString::fromLatin1(name), captions, inherited});
        }
    }

    // The made classes and then the bases, each with its captions.
    QVector<Made> all() const
    {
        QVector<Made> out = made_;
        for (const QString& base : bases_) {
            QStringList captions;
            for (const Made& m : made_)
                if (m.bases.contains(base))
                    for (const QString& c : m.captions) addOnce(captions, c);
            out.append({base, captions, {}});
        }
        return out;
    }

    // Dialogs before the windows they were opened from; a dialog run modally is gone.
    void clear()
    {
        while (!owned_.empty()) {
            delete owned_.back().data();
            owned_.pop_back();
        }
    }

private:
    Dialogs::Script& dialogs_;
    QVector<Made> made_;
    QStringList bases_;
    std::vector<QPointer<QObject>> owned_;
};

}  // namespace

TEST_F(AppFixture, PrintsTheCaptionOfEveryWindowClass)
{
    Maker maker(*dialogs);
    for (int pass = 0; pass < 2; ++pass) {
#define MAKE(T, global) maker.make<T>(pass, #T, global);
        WINDOW_CLASSES(MAKE)
#undef MAKE
    }
    const QVector<Made> made = maker.all();
    for (const Made& m : made)
        std::printf("caption\t%s\t%s\n", qPrintable(m.cls), qPrintable(m.captions.join(QStringLiteral(" / "))));
    std::fflush(stdout);
    maker.clear();
    settle();
    EXPECT_FALSE(made.isEmpty());
}
