-- SPDX-License-Identifier: GPL-3.0-or-later
-- Deletes one student's results from a lab server: every attempt that carries
-- the name, with its graded supplies, its end and its name. Run as the
-- database's owner (the student and teacher roles may not delete):
--   psql -d velmora -v name='Ada Lovelace' -f forget_student.sql
-- Attempts quit before a certificate carry no name; find those by login
-- user and host in velmora.attempt_starts if they must go too.

BEGIN;
CREATE TEMPORARY TABLE forgotten ON COMMIT DROP AS
    SELECT attempt_id FROM velmora.attempt_names WHERE student_name = :'name';
DELETE FROM velmora.graded_supplies WHERE attempt_id IN (SELECT attempt_id FROM forgotten);
DELETE FROM velmora.attempt_ends WHERE attempt_id IN (SELECT attempt_id FROM forgotten);
DELETE FROM velmora.attempt_names WHERE attempt_id IN (SELECT attempt_id FROM forgotten);
DELETE FROM velmora.attempt_starts WHERE id IN (SELECT attempt_id FROM forgotten);
DELETE FROM velmora.attempt_summaries WHERE attempt_id IN (SELECT attempt_id FROM forgotten);
COMMIT;
