/*
 * Hands views the shell's texts, sounds and links, and mirrors the area of the on-screen keyboard
 * into bindable state.
 */
#include "shell/ui/ViewServices.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/Device.h"
#include "shell/media/SoundManager.h"
#include "shell/text/Formats.h"
#include "shell/text/RichText.h"

QString Texts::get(const QString& key, const QVariantMap& parameters) const {
  TextParams textParams;
  // Each value is passed in its string form, so the number 5 goes in as "5".
  for (const auto& [name, value] : parameters.asKeyValueRange()) textParams.emplace_back(name, value.toString());
  return Formats::T(key, {}, textParams);
}

QString Texts::styled(const QString& markup) const { return RichText::ToStyledText(markup); }

void Sounds::play(const QString& name) const {
  if (!name.isEmpty()) SoundManager::Instance().PlaySoundSFX(SoundManager::FromName(name));
}

Keyboard::Keyboard() {
  const QInputMethod* input = QGuiApplication::inputMethod();
  // Area is first filled by a change signal and stays empty until then.
  connect(input, &QInputMethod::keyboardRectangleChanged, this, [this, input] { Area = input->keyboardRectangle(); });
}

void Links::open(const QString& url, bool openInWebView) const {
  openInWebView ? IWebView::Instance().Open(url) : Device::Instance().OpenUrl(url);
}
