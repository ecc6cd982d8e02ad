#include "linkopener.h"

#include <QDesktopServices>
#include <QUrl>

void BureaubladLinkOpener::Open(const QString& link) { QDesktopServices::openUrl(QUrl(link)); }
