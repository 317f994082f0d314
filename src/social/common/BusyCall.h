#pragma once

#include "backend/api/Api.h"

namespace Scripts::Social {

// Sends one call at a time, by default under the busy overlay. The overlay opens a pass later, too late to stop a
// double tap.
class BusyCall : public QObject {
 public:
  explicit BusyCall(bool underLoader = true) : _underLoader(underLoader) {}

  template <class T, class Handler>
  void Send(const Observable<T>& call, Handler onResult, const FailureHandler& onFailure = ShowFailure) {
    if (std::exchange(_isRunning, true)) return;
    Api::Send((_underLoader ? WithLoader(call) : call).Untyped(), this,
              [this, deliver = Observable<T>::Untyped(std::move(onResult))](const void* result) {
                _isRunning = false;
                deliver(result);
              },
              [this, onFailure](const Failure& failure) {
                _isRunning = false;
                onFailure(failure);
              });
  }

  // Shows the answer in the rows. A failure leaves them looking empty, and is reported.
  template <class T, class List>
  void Fill(List& rows, const Observable<std::vector<T>>& call) {
    rows.Clear();
    Send(
        call, [&rows](const std::vector<T>& records) { rows.Set(records); },
        [&rows](const Failure& failure) {
          rows.Set({});
          ShowFailure(failure);
        });
  }

 private:
  bool _underLoader;
  bool _isRunning = false;
};

}  // namespace Scripts::Social
