// The stage, with a list in place of the browser.
#pragma once

#include <basekit/url.h>
#include <gmock/gmock.h>

#include "support/stage.h"

using testing::ElementsAre;

class DialogStage : public Stage {
 protected:
  // Where a text that begins with a link has it.
  static constexpr POINT kTextStart{4, 8};

  DialogStage() {
    Util::URL::SetOpener([this](const CZvStringW& address) {
      m_opened.push_back(address);
      return true;
    });
  }
  ~DialogStage() override { Util::URL::SetOpener({}); }

  static DataBag Texts(std::initializer_list<std::pair<LPCWSTR, LPCWSTR>> entries) {
    const DataBag bag = DataBag::Create();
    for (const auto& [key, text] : entries) bag.Set(Key<CZvStringW>{key}, text);
    return bag;
  }

  std::vector<CZvStringW> m_opened;
};
