"""Tests of the packer's check of the stock sizes. Run by CTest, or as python3 -B cmake/pack_archive_test.py."""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import pack_archive

DRIVER = "[Tarnwick Test 203]\nManufacturer=Manufacturer:{company}\nModel=Model:Test\n"
MANUFACTURER = "[Tarnwick]\nCompanyName=Tarnwick\n[Brady]\nCompanyName=Brady\n"
# The two-color model's sizes: 4.00 in and two margins of 0.05 in leave 0.10 in to the printable width, and 0.30 in
# with the margins of the added stock to the largest.
MODEL = """[.default]
Stock.Printable.X=4.20 in
[Test]
Stock.Maximum.X=4.50 in
Stock.Maximum.Y=40.00 in
Stock.Default.X=4.00 in
Stock.Default.Y=3.00 in
"""


def check(model_lines, company="Tarnwick"):
    entries = {"Driver.d": DRIVER.format(company=company).encode(), "Model.d": (MODEL + model_lines).encode()}
    pack_archive.check_stocks(pack_archive.ModelData(entries, {"Manufacturer.d": MANUFACTURER.encode()}, "tw"))


class StockCheck(unittest.TestCase):
    def test_accepts_a_stock_that_fits_exactly(self):
        for lines, company in [
            ("Stock.Printable.X=4.10 in\nStock.Maximum.X=4.20 in\nStock.Maximum.Y=3 in\n", "Tarnwick"),
            ("Stock.Printable.X=104.14 mm\n", "Tarnwick"),
            ("Stock.Default.X=4.20 in\nStock.Maximum.X=4.20 in\n", "Brady"),  # Without side margins.
            ("Stock.Default.X=4.1009 in\n", "Tarnwick"),  # The inch takes three decimals.
        ]:
            with self.subTest(lines=lines, company=company):
                check(lines, company)

    def test_refuses_a_stock_that_does_not_fit(self):
        for lines, company, complaint in [
            ("Stock.Default.X=4.101 in\n", "Tarnwick",
             "a stock that automation adds is 4.201 in wide to print on (Stock.Default.X and two side margins of 0.05"
             " in), more than Stock.Printable.X, 4.20 in"),
            ("Stock.Default.X=4.21 in\n", "Brady", "4.21 in wide to print on"),
            ("Stock.Printable.X(TW)=4.05 in\n", "Tarnwick", "more than Stock.Printable.X, 4.05 in"),
            ("Stock.Maximum.X=4.19 in\n", "Tarnwick",
             "a stock that automation adds is 4.20 in x 3.00 in with its side margins, larger than Stock.Maximum.X x"
             " Stock.Maximum.Y, 4.19 in x 40.00 in, so it would get no paper id"),
            ("Stock.Default.Y=40.01 in\n", "Tarnwick", "4.20 in x 40.01 in"),
        ]:
            with self.subTest(lines=lines, company=company):
                with self.assertRaises(ValueError) as raised:
                    check(lines, company)
                self.assertIn(complaint, str(raised.exception))
                self.assertTrue(str(raised.exception).startswith("Tarnwick Test 203: "))

    def test_the_build_fails_with_one_line_that_names_the_folder(self):
        with tempfile.TemporaryDirectory() as directory:
            folder = Path(directory, "tst")
            folder.mkdir()
            (folder / "Driver.d").write_text(DRIVER.format(company="Tarnwick"))
            (folder / "Model.d").write_text(MODEL + "Stock.Maximum.X=4.15 in\n")
            (Path(directory) / "Manufacturer.d").write_text(MANUFACTURER)
            run = subprocess.run(
                [sys.executable, "-B", Path(__file__).with_name("pack_archive.py"), Path(directory, "tw#tst.ddz"),
                 folder / "Driver.d", folder / "Model.d", "--base", Path(directory, "Manufacturer.d")],
                capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            message = rf"^{re.escape(str(folder))}: Tarnwick Test 203: a stock .* 4\.15 in x 40\.00 in, .*\n$"
            self.assertRegex(run.stderr, message)
            self.assertFalse(Path(directory, "tw#tst.ddz").exists())


if __name__ == "__main__":
    unittest.main()
