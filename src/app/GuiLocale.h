#pragma once

class QCoreApplication;

// Qt's own texts in Chinese and the Chinese (China) locale for the whole program:
// standard buttons read 确定/取消/是/否, file, printer and calendar dialogs are Chinese.
// False when Qt's Chinese translations are not installed (the locale is set anyway).
bool useChinese(QCoreApplication* app);
