/*
 * Creates each report layout once, owned by the application object, and keeps it in its global
 * guarded pointer; the layouts are built in the order of the calls below.
 */
#include "app/GuiLayouts.h"

#include "basic/Udyghs1.h"
#include "basic/Udyyg1.h"
#include "documents/Udycgd1.h"
#include "documents/Udyxsd1.h"
#include "finance/Udyfkd1.h"
#include "finance/Udyfkfx1.h"
#include "finance/Udyszd1.h"
#include "finance/Udyszfx1.h"
#include "finance/Udysztj1.h"
#include "finance/Udyyffx1.h"
#include "queries/Udycgfx1.h"
#include "queries/Udycggl1.h"
#include "queries/Udycghz1.h"
#include "queries/Udykcfx1.h"
#include "queries/Udykcfx2.h"
#include "queries/Udyxstj3.h"

#include <QCoreApplication>

namespace {
template <class T>
void create(QPointer<T>& global)
{
    // A pointer that is still set is left alone, so calling again creates nothing new; a layout
    // that was deleted has reset its QPointer to null and is created anew. The qApp parent deletes
    // every layout when the application object goes.
    if (!global) global = new T(qApp);
}
}  // namespace

void createReportLayouts()
{
    create(Fdyghs1);
    create(Fdycggl1);
    create(Fdycgd1);
    create(Fdycgfx1);
    create(Fdycghz1);
    create(Fdyxsd1);
    create(Fdyxstj3);
    create(Fdykcfx1);
    create(Fdykcfx2);
    create(Fdyyffx1);
    create(Fdyfkfx1);
    create(Fdyszfx1);
    create(Fdysztj1);
    create(Fdyyg1);
    create(Fdyfkd1);
    create(Fdyszd1);
}
