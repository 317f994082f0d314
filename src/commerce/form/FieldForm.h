#pragma once

#include "backend/api/Api.h"
#include "commerce/form/FieldGroup.h"
#include "shell/ui/Screen.h"

// A form of personal details: fields, validation, a confirmation page, and one request at a time. To make one:
//
//   class Delivery : public FieldForm {
//     Delivery() : FieldForm("Auctions/DeliveryView") {}
//     void Open() { OpenForm(FieldGroup::Recipient()); }
//     Observable<QString> Request() const override { return Call(&Api::AuctionCreatePaymentRequest, _id); }
//     void OnSent() override { /* the follow-up */ }
//   };
//
// Its view is a FieldFormView (Tovrik.Form) with `form: page` and a `title`; the children head the form page.
// The inputs are named by their keys, the others "PrivacyToggle", "Buy", "Confirm" and "CancelConfirm".
class FieldForm : public Screen {
  Q_OBJECT
  QML_SCREEN
  // Each group's layout, with the index of each of its inputs into Values and Problems.
  VIEW_STATE(QVariantList, Groups)
  VIEW_STATE(QStringList, Values)
  // Empty for an input that is not marked.
  VIEW_STATE(QStringList, Problems)
  VIEW_STATE(bool, Consent)
  VIEW_STATE(bool, ConsentMissing)
  VIEW_STATE(bool, Confirming)
  // The rows of the confirmation page: key, caption and text.
  VIEW_STATE(QVariantList, Summary)

 public:
  // The texts of the group's inputs joined with "-", or empty when the form has no such group.
  QString FormFieldValue(const QString& key) const;

  Q_INVOKABLE void SetValue(int input, const QString& text);
  Q_INVOKABLE void PrivacyToggle_OnClick();
  Q_INVOKABLE void Buy_OnClick();
  Q_INVOKABLE void Confirm_OnClick();
  Q_INVOKABLE void CancelConfirm_OnClick();
  // Does nothing while the request is pending, so that its outcome finds the form as it was sent.
  void Close() override;

 signals:
  // The first input to mend; one past the last stands for the consent.
  void mendRequested(int input);

 protected:
  explicit FieldForm(const QString& view) : Screen(view, Look::Page) {}

  // Shows the form page with these groups, all empty.
  void OpenForm(std::vector<FieldGroup> groups);
  virtual Observable<QString> Request() const = 0;
  // The server accepted the request. The user is being reloaded, and the form closes next.
  virtual void OnSent() = 0;

  // Every operation takes the recipient's fields in this order, and those of the extra keys in their midst.
  Observable<QString> Call(auto operation, qint64 id, auto... extraKeys) const {
    return (Api::Instance().*operation)(id, FormFieldValue("fullName"), FormFieldValue("streetName"),
                                        FormFieldValue("streetNumber"), FormFieldValue("place"),
                                        FormFieldValue(extraKeys)..., FormFieldValue("personalNumber"),
                                        FormFieldValue("streetSubnumber"), FormFieldValue("floorNumber"),
                                        FormFieldValue("apartmentNumber"), FormFieldValue("municipality"));
  }

 private:
  bool ValidateForm();
  void SendData();

  std::vector<FieldGroup> _groups;
  bool _sending = false;
};
